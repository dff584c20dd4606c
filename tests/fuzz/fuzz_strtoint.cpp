// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text to number against the plain reference: any difference in accepting, in the value or
// in the error message is a crash that libFuzzer reports. Built without libFuzzer, the same
// check runs over the files named on the command line (the seed corpus, in the test suite).

#include "forms/core/convert.h"
#include "forms/core/exceptions.h"
#include "reference_strtoint.h"
#include "says.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

[[noreturn]] void Differ(const std::string& text, const char* what)
{
    std::fprintf(stderr, "text to number differs from the reference (%s) for \"%s\"\n", what,
                 text.c_str());
    std::abort();
}

void Check(const std::string& text)
{
    const auto expected = ReferenceStrToInt(text);
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected)
            Differ(text, "accepted, reference fails");
        if (value != *expected)
            Differ(text, "value");
        const std::string decimal = IntToStr(value);
        if (decimal != std::to_string(value) || StrToInt(decimal) != value)
            Differ(text, "number to text");
    } catch (const EConvertError& e) {
        if (expected)
            Differ(text, "failed, reference accepts");
        if (e.Message() != Says::notANumberMessage(text))
            Differ(text, "message");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Check(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

#ifndef WITH_LIBFUZZER
int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        Check(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    std::printf("%d passed, 0 failed\n", argc - 1);
    return 0;
}
#endif
