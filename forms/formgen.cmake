# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Turns a window description into the code that declares what it names, as uic does for
# Qt's .ui files, so that the description is the only place a control is declared:
#   HEADER: the base class of the form class, with a field for each control, in creation
#           order; the comment lines right above a section become its field's comment;
#   SOURCE: the form class's Class(), its fields and handlers registered, and the description
#           itself, which the program reads at start-up.
# A handler that the form class lacks, or has with the wrong signature, or a control that the
# program names and the description does not, then stops the build, not the start.
# Run by forms_add_description() with -DFORM= -DNAME= -DUNIT= -DHEADER= -DSOURCE=.

cmake_minimum_required(VERSION 3.25)

# The events a description may bind, and the handler's type each takes.
set(event_OnClick TNotifyMethod)
set(event_OnKeyPress TKeyPressMethod)

file(READ "${FORM}" text)
if(text MATCHES "\\)form\"")
    message(FATAL_ERROR "${NAME}: the text )form\" cannot be embedded")
endif()
# Lines without CMake's list syntax in them: semicolons and brackets stand in for themselves.
string(ASCII 1 semicolon)
string(ASCII 2 open)
string(ASCII 3 close)
string(REPLACE ";" "${semicolon}" parsed "${text}")
string(REPLACE "[" "${open}" parsed "${parsed}")
string(REPLACE "]" "${close}" parsed "${parsed}")
string(REPLACE "\n" ";" lines "${parsed}")

set(line_number 0)
set(comment "")
set(form_class "")
set(names "")
set(classes "")
set(handlers "")
foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(STRIP "${line}" line)
    if(line MATCHES "^#(.*)$")
        string(STRIP "${CMAKE_MATCH_1}" words)
        string(REPLACE "${semicolon}" ";" words "${words}")
        string(REPLACE "${open}" "[" words "${words}")
        string(REPLACE "${close}" "]" words "${words}")
        string(APPEND comment "    // ${words}\n")
        continue()
    endif()
    if(line MATCHES "^${open} *([A-Za-z_][A-Za-z0-9_]*) *: *(T[A-Za-z0-9_]+) *${close}$")
        set(name ${CMAKE_MATCH_1})
        set(class ${CMAKE_MATCH_2})
        if(form_class STREQUAL "")
            set(form_class ${class})
            set(form_name ${name})
        else()
            if(name IN_LIST names OR name STREQUAL form_name)
                message(FATAL_ERROR "${NAME}:${line_number}: a second control named ${name}")
            endif()
            list(APPEND names ${name})
            list(APPEND classes ${class})
            string(APPEND fields "${comment}    ${class}* ${name} = nullptr;\n")
        endif()
    elseif(line MATCHES "^(On[A-Za-z]+) *= *([A-Za-z_][A-Za-z0-9_]*)$")
        set(event ${CMAKE_MATCH_1})
        set(handler ${CMAKE_MATCH_2})
        if(NOT DEFINED event_${event})
            message(FATAL_ERROR "${NAME}:${line_number}: no event ${event}")
        endif()
        # Once for each type it is bound as, so that a handler bound to events of two kinds
        # fails to build.
        list(APPEND handlers "${handler}:${event_${event}}")
    elseif(line MATCHES "^${open}")
        message(FATAL_ERROR "${NAME}:${line_number}: expected [Name: Class]")
    endif()
    set(comment "")
endforeach()
if(form_class STREQUAL "")
    message(FATAL_ERROR "${NAME}: no [Name: Class] for the form")
endif()

set(includes "#include \"forms/form.h\"\n")
set(headers "")
foreach(class IN LISTS classes)
    string(SUBSTRING ${class} 1 -1 header)
    string(TOLOWER ${header} header)
    list(APPEND headers ${header})
endforeach()
list(REMOVE_DUPLICATES headers)
list(SORT headers)
foreach(header IN LISTS headers)
    string(APPEND includes "#include \"forms/${header}.h\"\n")
endforeach()

set(generated "// Generated from ${NAME} by forms/formgen.cmake: change the description instead.")

file(CONFIGURE OUTPUT "${HEADER}" @ONLY CONTENT [[
@generated@

#pragma once

@includes@
class @form_class@;

// The controls of @form_name@ as its description creates them; @form_class@ adds its handlers.
class @form_class@Controls : public TForm
{
public:
    using TForm::TForm;

@fields@
    // What the description names of @form_class@, and the description itself.
    static const TFormClass<@form_class@>& Class();
};
]])

set(registrations "")
list(LENGTH names count)
if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        list(GET names ${i} name)
        list(GET classes ${i} class)
        string(APPEND registrations
               "\n                                .Field<${class}>(\"${name}\", &${form_class}::${name})")
    endforeach()
endif()
list(REMOVE_DUPLICATES handlers)
foreach(binding IN LISTS handlers)
    string(REPLACE ":" ";" binding ${binding})
    list(GET binding 0 handler)
    list(GET binding 1 type)
    string(APPEND registrations "\n                                .Handler(\"${handler}\", "
           "${type}<${form_class}>{&${form_class}::${handler}})")
endforeach()

file(CONFIGURE OUTPUT "${SOURCE}" @ONLY CONTENT [[
@generated@

#include "@UNIT@"

const TFormClass<@form_class@>& @form_class@Controls::Class()
{
    static const auto cls = TFormClass<@form_class@>("@form_class@", R"form(@text@)form")@registrations@;
    return cls;
}
]])
