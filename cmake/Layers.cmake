# ovlo_layer(NAME FOLDERS <folders...> [USES <layers...>])
#
# One storey of the house: the target ovlo_NAME, made of every source in its folders. It can include
# only its own folders and those of the layers it uses, because each layer's include root holds
# nothing but links to its folders.
function(ovlo_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  # A layer may be all headers.
  file(CONFIGURE OUTPUT ${root}-empty.cpp CONTENT "")
  set(sources ${root}-empty.cpp)
  foreach(folder IN LISTS LAYER_FOLDERS)
    cmake_path(GET folder FILENAME leaf)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${leaf} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(ovlo_${name} OBJECT ${sources})
  target_include_directories(ovlo_${name} PUBLIC ${root})
  foreach(used IN LISTS LAYER_USES)
    target_link_libraries(ovlo_${name} PUBLIC ovlo_${used})
  endforeach()
  # Programs link every object of a layer, since components register themselves for templates.
  target_sources(ovlo_${name} INTERFACE
    "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:ovlo_${name}>>")
endfunction()
