# The texts of what is installed beside the programs (desktop entries, file managers' actions, the line atop a
# help page shown in English), in the languages the programs speak: translations/installed/<language>.txt holds
# pairs of lines, "en: " and an English text, then "<language>: " and its translation. Included by the build (for
# the help) and by the install step (for the desktop files), so both read the tables one way.

# Sets OUT_SOURCES and OUT_TRANSLATIONS to the table's English texts and their translations, in the same order.
function(tolvane_read_installed_texts table language out_sources out_translations)
    if(NOT EXISTS "${table}")
        message(FATAL_ERROR "There is no table of installed texts for ${language}: ${table}")
    endif()
    file(STRINGS "${table}" lines ENCODING UTF-8 REGEX "^(en|${language}): ")
    set(sources "")
    set(translations "")
    set(english "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^en: (.+)$")
            set(english "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^${language}: (.+)$" AND NOT english STREQUAL "")
            list(APPEND sources "${english}")
            list(APPEND translations "${CMAKE_MATCH_1}")
            set(english "")
        endif()
    endforeach()
    set(${out_sources} "${sources}" PARENT_SCOPE)
    set(${out_translations} "${translations}" PARENT_SCOPE)
endfunction()

# Sets OUT to the translation of TEXT in the table of LANGUAGE, or to nothing when the table has none.
function(tolvane_installed_text tables language text out)
    tolvane_read_installed_texts("${tables}/${language}.txt" ${language} sources translations)
    list(FIND sources "${text}" index)
    set(found "")
    if(index GREATER -1)
        list(GET translations ${index} found)
    endif()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Adds "Key[language]=…" under each Name, GenericName and Comment line of a desktop-style key file, for every
# language whose table translates the line's English value; a value without a translation stays English there.
function(tolvane_translate_key_file file tables languages)
    file(READ "${file}" content)
    # Each line with the newline before it, so that "Icon-Name=" or "GenericName=" is never taken for "Name=".
    set(content "\n${content}")
    string(REGEX MATCHALL "\n(Name|GenericName|Comment)=[^\n]*" keyed "${content}")
    list(REMOVE_DUPLICATES keyed)
    foreach(language IN LISTS languages)
        tolvane_read_installed_texts("${tables}/${language}.txt" ${language} sources_${language}
            translations_${language})
    endforeach()
    foreach(line IN LISTS keyed)
        if(NOT line MATCHES "^\n([A-Za-z]+)=([^\n]*)$")
            continue()
        endif()
        set(key "${CMAKE_MATCH_1}")
        set(english "${CMAKE_MATCH_2}")
        set(added "")
        foreach(language IN LISTS languages)
            list(FIND sources_${language} "${english}" index)
            if(index GREATER -1)
                list(GET translations_${language} ${index} translated)
                string(APPEND added "${key}[${language}]=${translated}\n")
            endif()
        endforeach()
        # Every line of the same key and text gets them: an action's name stands in more than one group.
        string(REPLACE "${line}\n" "${line}\n${added}" content "${content}")
    endforeach()
    string(SUBSTRING "${content}" 1 -1 content)
    file(WRITE "${file}" "${content}")
endfunction()
