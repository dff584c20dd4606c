# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by CMake at the end of the project() of each Qt for the browser (web/build-qt). Qt's
# unity build leaves out two of its biggest targets: Gui, for the clashes of X11's macros,
# which a build for the browser has none of, and its copy of HarfBuzz, as every third-party
# library, though HarfBuzz is written to be compiled as one source (its harfbuzz.cc). Deferred
# to the end of Qt's top folder, where both targets are.
function(addquiz_unity_build)
    # Gui's sources in batches of Qt's 32: in batches of 96 two of them clash.
    set_target_properties(Gui PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
    set_target_properties(BundledHarfbuzz PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    get_target_property(sources BundledHarfbuzz SOURCES)
    get_target_property(folder BundledHarfbuzz SOURCE_DIR)
    set(files)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}")
        list(APPEND files "${source}")
    endforeach()
    set_source_files_properties(${files} TARGET_DIRECTORY BundledHarfbuzz
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION OFF)
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL addquiz_unity_build)
