# The About and notification dialogs, and the frame all the game's dialogs
# share. A library of their own, because the update service reports through
# them and the main window shows them.
add_library(quorvantis_dialogs STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DialogFrame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogFrame.h
  ${CMAKE_CURRENT_LIST_DIR}/About.cpp
  ${CMAKE_CURRENT_LIST_DIR}/About.h
  ${CMAKE_CURRENT_LIST_DIR}/Notification.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Notification.h
  ${CMAKE_CURRENT_LIST_DIR}/Logo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Logo.h
)
target_include_directories(quorvantis_dialogs PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(quorvantis_dialogs PUBLIC Qt6::Widgets PRIVATE quorvantis_warnings)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/About.cpp PROPERTIES
  COMPILE_DEFINITIONS "QUORVANTIS_WEBSITE_HOST=\"${WebsiteHost}\"")
