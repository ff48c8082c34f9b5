# The spoken samples of the settings screen's translation example, made at build time with
# espeak-ng and encoded to mp3 with LAME: "en2es" in a female Spanish voice, "en2esman" in a
# male one. Included from src/ui/settings, which adds them to talvio_ui under
# ":/resources/sounds/".
find_program(ESPEAK_NG espeak-ng REQUIRED)
find_program(LAME lame REQUIRED)

set(talvio_sample_text "¿Dónde está el baño?")
set(talvio_sound_dir ${CMAKE_CURRENT_BINARY_DIR}/sounds)
set(talvio_sample_sounds)
foreach(sample "en2es:es+f3" "en2esman:es+m3")
  string(REPLACE ":" ";" parts ${sample})
  list(GET parts 0 name)
  list(GET parts 1 voice)
  set(mp3 ${talvio_sound_dir}/${name}.mp3)
  add_custom_command(
    OUTPUT ${mp3}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${talvio_sound_dir}
    COMMAND ${ESPEAK_NG} -v ${voice} -s 150 -w ${talvio_sound_dir}/${name}.wav
            "${talvio_sample_text}"
    COMMAND ${LAME} --quiet -b 64 ${talvio_sound_dir}/${name}.wav ${mp3}
    COMMENT "Speaking the ${name} sample"
    VERBATIM)
  list(APPEND talvio_sample_sounds ${mp3})
endforeach()

qt_add_resources(talvio_ui talvio_sounds
  PREFIX /resources/sounds
  BASE ${talvio_sound_dir}
  FILES ${talvio_sample_sounds})
