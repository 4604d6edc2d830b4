# Widget tests of the dialogs that read and write the game database, on real database files in
# temporary folders. Included once, from whichever test folder comes first.
include_guard(GLOBAL)

find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

# sevens_database_widget_test(<name> <source> <library>)
function(sevens_database_widget_test name source library)
  add_executable(${name} ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${library} sevens_data sevens_widget_test_support Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  get_filename_component(folder ${CMAKE_CURRENT_FUNCTION_LIST_DIR} NAME)
  add_test(NAME ${folder}.${name} COMMAND ${name})
  set_tests_properties(${folder}.${name} PROPERTIES TIMEOUT 60 ENVIRONMENT "${SEVENS_TEST_ENVIRONMENT}")
endfunction()

set(dialogs_dir ${CMAKE_CURRENT_LIST_DIR})
foreach(name FGameOver_test FTopTen_test QtMessenger_test DatabaseWait_test DialogTexts_test)
  sevens_database_widget_test(${name} ${dialogs_dir}/${name}.cpp sevens_dialogs)
endforeach()
