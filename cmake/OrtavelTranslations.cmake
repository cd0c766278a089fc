# Each <catalogue>_<lang>.ts (ortavel_pl.ts, quarvex_de.ts, ...) holds the message texts (ids read
# with qtTrId) and the window captions (read with tr()). lrelease keys a file either by id or by
# source text, so every file is compiled twice: <catalogue>_<lang>.qm (messages) and
# <catalogue>_captions_<lang>.qm. Unfinished texts are left out so that the language switcher falls
# back to Polish instead of showing English source text.
#   ortavel_compile_translations(<qm files variable> <output folder> <ts files...>)
function(ortavel_compile_translations out_var folder)
    set(qm_files)
    foreach(ts ${ARGN})
        get_filename_component(ts ${ts} ABSOLUTE)
        get_filename_component(name ${ts} NAME_WE)
        string(REGEX REPLACE "^[a-z]+_" "" lang ${name})
        string(REGEX REPLACE "_[a-z]+$" "" catalogue ${name})
        set(qm_messages ${folder}/${catalogue}_${lang}.qm)
        set(qm_captions ${folder}/${catalogue}_captions_${lang}.qm)
        add_custom_command(OUTPUT ${qm_messages}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND Qt6::lrelease -silent -idbased -nounfinished ${ts} -qm ${qm_messages}
            DEPENDS ${ts} Qt6::lrelease VERBATIM)
        add_custom_command(OUTPUT ${qm_captions}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND Qt6::lrelease -silent -nounfinished ${ts} -qm ${qm_captions}
            DEPENDS ${ts} Qt6::lrelease VERBATIM)
        list(APPEND qm_files ${qm_messages} ${qm_captions})
    endforeach()
    set(${out_var} ${qm_files} PARENT_SCOPE)
endfunction()

