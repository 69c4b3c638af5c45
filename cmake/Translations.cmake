# The translations: data/translations/quillaby_<lang>.ts in the tree, compiled to .qm in the
# build tree's translations/ folder (where the program built here finds them) and installed
# to share/quillaby/translations beside the data.
#
# The core marks its texts with Ui::Tr and Ui::Mark (context "Ui"); the forms use tr() with
# their class as context; the standard set's level names and hints are extracted from
# data/Default.qby (context "StandardSet"). After texts change in the code or the standard
# set, refresh the .ts files with
#     cmake --build <build> --target update_translations
# (or scripts/update-translations.sh), translate what is new, and commit the .ts files.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(QUILLABY_LANGUAGES de fr)
set(QUILLABY_TS_FILES)
foreach(language ${QUILLABY_LANGUAGES})
  list(APPEND QUILLABY_TS_FILES ${PROJECT_SOURCE_DIR}/data/translations/quillaby_${language}.ts)
endforeach()
set(QUILLABY_TRANSLATIONS_DIR ${PROJECT_BINARY_DIR}/translations)
set_source_files_properties(${QUILLABY_TS_FILES} PROPERTIES OUTPUT_LOCATION ${QUILLABY_TRANSLATIONS_DIR})

# The standard set's names and hints as C++ calls lupdate reads.
set(QUILLABY_STANDARD_SET_TEXTS ${PROJECT_BINARY_DIR}/translations/standard_set_texts.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/Default.qby)
file(STRINGS ${PROJECT_SOURCE_DIR}/data/Default.qby standard_lines REGEX "^(name|hint):")
set(standard_texts "// Generated from data/Default.qby for the translation tools; not compiled.\n")
foreach(line IN LISTS standard_lines)
  string(REGEX REPLACE "^(name|hint):[ \t]*" "" text "${line}")
  string(STRIP "${text}" text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  if(NOT text STREQUAL "")
    string(APPEND standard_texts "StandardSet::tr(\"${text}\");\n")
  endif()
endforeach()
file(WRITE ${QUILLABY_STANDARD_SET_TEXTS}.new "${standard_texts}")
file(COPY_FILE ${QUILLABY_STANDARD_SET_TEXTS}.new ${QUILLABY_STANDARD_SET_TEXTS} ONLY_IF_DIFFERENT)

# Every source with player's texts: the core, the Qt side, the forms and the program.
file(GLOB_RECURSE QUILLABY_TRANSLATED_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
set(QUILLABY_LUPDATE_OPTIONS -tr-function-alias tr+=Tr,tr+=Mark -locations none -no-obsolete -silent)

qt_add_translations(quillaby
  TS_FILES ${QUILLABY_TS_FILES}
  SOURCES ${QUILLABY_TRANSLATED_SOURCES} ${QUILLABY_STANDARD_SET_TEXTS}
  LUPDATE_OPTIONS ${QUILLABY_LUPDATE_OPTIONS}
  QM_FILES_OUTPUT_VARIABLE QUILLABY_QM_FILES)
install(FILES ${QUILLABY_QM_FILES} DESTINATION ${QUILLABY_DATA_DESTINATION}/translations)
# The program run from the build tree, and the tests that load the catalogues, find them built.
add_dependencies(quillaby quillaby_lrelease)

# Nothing ships untranslated: the texts extracted afresh from the tree, each with a finished
# German and French translation, or the test names the ones without.
if(BUILD_TESTING)
  add_test(NAME translations_complete COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-translations.sh)
  set_tests_properties(translations_complete PROPERTIES ENVIRONMENT "LUPDATE=$<TARGET_FILE:Qt6::lupdate>")
endif()
if(TARGET forms_tests)
  add_dependencies(forms_tests quillaby_lrelease)
endif()
