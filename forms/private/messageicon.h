// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sign beside a message's text: none, or the stop sign of a failure.
enum class MessageIcon { None, Stop };
