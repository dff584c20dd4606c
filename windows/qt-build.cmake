# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by CMake at the end of the project() of the static Qt that tools/build-windows-qt
# builds. Qt 6.4 has no unity build of its own; CMake's compiles 8 sources to a file, but for
# those in windows/qt-no-unity.txt, which clash with a neighbour. Only for the windows
# platform, which the program links whole, and for what only the tests link: a unity build of
# Core, Gui, Widgets or HarfBuzz took the program from 11.9 to 12.9 MB, as the linker takes in
# each compiled file whole once it needs any of it, with the unused code of its neighbours.
function(addquiz_unity_build)
    set_target_properties(QWindowsIntegrationPlugin Test QOffscreenIntegrationPlugin
        QMinimalIntegrationPlugin FbSupportPrivate DeviceDiscoverySupportPrivate
        PROPERTIES UNITY_BUILD ON)
    file(STRINGS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/qt-no-unity.txt" sources REGEX "^[^#]")
    list(TRANSFORM sources PREPEND "${CMAKE_SOURCE_DIR}/")
    set_source_files_properties(${sources}
        DIRECTORY "${CMAKE_SOURCE_DIR}/src/plugins/platforms/windows" "${CMAKE_SOURCE_DIR}/src/testlib"
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
# Deferred to the end of Qt's top folder, where every target is.
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL addquiz_unity_build)
