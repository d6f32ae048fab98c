# Engine-style modules: one shared library per module, its reflected headers run
# through the header tool at build time, the generated code kept in the build tree.

include(GoogleTest)

set(QM_HEADER_TOOL ${CMAKE_SOURCE_DIR}/Engine/Programs/HeaderTool/HeaderTool.py)
file(GLOB_RECURSE QM_HEADER_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Engine/Programs/HeaderTool/*.py)
set(QM_WARNINGS -Wall -Wextra)
# Objects and parameter records are built in zeroed memory before their constructors run, as the engine does;
# GCC must not treat those stores as dead.
set(QM_CODEGEN_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-fno-lifetime-dse>)

# Markup that makes a header reflected.
set(QM_REFLECTION_MARKUP "^[ \t]*(UCLASS|USTRUCT|UENUM|UINTERFACE|DECLARE_DYNAMIC_)")

# qm_add_module(Name
#     [PACKAGE /Script/Name]   reflected package; defaults to /Script/<Name>
#     ROOTS dir...             source roots (include roots too), relative to the current folder
#     DEPS module...           modules this one links and includes)
function(qm_add_module Name)
	cmake_parse_arguments(ARG "" "PACKAGE" "ROOTS;DEPS;LIBS" ${ARGN})
	if(NOT ARG_PACKAGE)
		set(ARG_PACKAGE "/Script/${Name}")
	endif()
	string(TOUPPER "${Name}_API" ApiMacro)

	set(Sources "")
	set(Headers "")
	set(IncludeRoots "")
	foreach(Root IN LISTS ARG_ROOTS)
		set(RootDir ${CMAKE_CURRENT_SOURCE_DIR}/${Root})
		list(APPEND IncludeRoots ${RootDir})
		file(GLOB_RECURSE RootSources CONFIGURE_DEPENDS ${RootDir}/*.cpp)
		file(GLOB_RECURSE RootHeaders CONFIGURE_DEPENDS ${RootDir}/*.h)
		list(APPEND Sources ${RootSources})
		list(APPEND Headers ${RootHeaders})
	endforeach()

	set(GeneratedDir ${CMAKE_BINARY_DIR}/Generated/${Name})
	set(Reflected "")
	set(Generated "")
	list(SORT Headers)
	foreach(Header IN LISTS Headers)
		file(STRINGS ${Header} Marked REGEX "${QM_REFLECTION_MARKUP}")
		if(Marked)
			get_filename_component(Base ${Header} NAME_WE)
			list(APPEND Reflected ${Header})
			list(APPEND Generated ${GeneratedDir}/${Base}.generated.h ${GeneratedDir}/${Base}.gen.cpp)
		endif()
	endforeach()
	set_property(GLOBAL APPEND PROPERTY QM_MODULE_ROOTS ${IncludeRoots})

	# The headers found reflected now. The header tool rewrites the list when markup appears in or leaves a
	# header, which makes the next build configure again and pick the change up.
	set(ReflectedList ${GeneratedDir}/${Name}.reflected)
	set(ReflectedText "")
	foreach(Header IN LISTS Reflected)
		string(APPEND ReflectedText "${Header}\n")
	endforeach()
	set(OldReflectedText "")
	if(EXISTS ${ReflectedList})
		file(READ ${ReflectedList} OldReflectedText)
	endif()
	if(NOT OldReflectedText STREQUAL ReflectedText)
		file(WRITE ${ReflectedList} "${ReflectedText}")
	endif()
	set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ReflectedList})

	# Type manifests of every module below this one, so that the header tool
	# knows the reflected names they declare.
	set(DepManifests "")
	foreach(Dep IN LISTS ARG_DEPS)
		get_property(DepManifest GLOBAL PROPERTY QM_MANIFESTS_${Dep})
		list(APPEND DepManifests ${DepManifest})
	endforeach()
	list(REMOVE_DUPLICATES DepManifests)
	set(Manifest ${GeneratedDir}/${Name}.types.json)
	set(AllManifests ${DepManifests})
	if(Reflected)
		list(APPEND AllManifests ${Manifest})
	endif()
	set_property(GLOBAL PROPERTY QM_MANIFESTS_${Name} "${AllManifests}")

	set(GeneratedSources "")
	if(Reflected)

		add_custom_command(
			OUTPUT ${Generated} ${GeneratedDir}/${Name}.init.gen.cpp ${Manifest}
			COMMAND ${Python3_EXECUTABLE} ${QM_HEADER_TOOL}
				--module ${Name} --package ${ARG_PACKAGE} --api ${ApiMacro}
				--output ${GeneratedDir} --manifest ${Manifest}
				--deps "${DepManifests}"
				--roots "${IncludeRoots}"
				--reflected-list ${ReflectedList}
				${Headers}
			DEPENDS ${Headers} ${QM_HEADER_TOOL_SOURCES} ${DepManifests}
			COMMENT "Generating reflection code for ${Name}"
			VERBATIM)

		list(APPEND GeneratedSources ${GeneratedDir}/${Name}.init.gen.cpp)
		foreach(File IN LISTS Generated)
			if(File MATCHES "\\.gen\\.cpp$")
				list(APPEND GeneratedSources ${File})
			endif()
		endforeach()
	endif()

	add_library(${Name} SHARED ${Sources} ${GeneratedSources} ${Headers})
	target_include_directories(${Name} PUBLIC ${IncludeRoots} ${GeneratedDir})
	target_compile_definitions(${Name} PRIVATE "${ApiMacro}=__attribute__((visibility(\"default\")))")
	target_compile_definitions(${Name} INTERFACE "${ApiMacro}=")
	target_link_libraries(${Name} PUBLIC ${ARG_DEPS} ${ARG_LIBS})
	target_compile_options(${Name} PRIVATE ${QM_WARNINGS} PUBLIC ${QM_CODEGEN_OPTIONS})
	set_source_files_properties(${GeneratedSources} PROPERTIES GENERATED TRUE)
	set_property(GLOBAL APPEND PROPERTY QM_MODULES ${Name})
endfunction()

# qm_add_tests(Name DEPS modules... [MAIN target]): one GoogleTest program per folder.
# MAIN defaults to GoogleTest's own main; engine tests pass the test support's main,
# which starts the object system first. Reflected test types live in a module of their own inside the
# folder (qm_add_module(XTestTypes ROOTS Types ...), listed in DEPS); its sources are not the program's.
function(qm_add_tests Name)
	cmake_parse_arguments(ARG "" "MAIN" "DEPS" ${ARGN})
	if(NOT ARG_MAIN)
		set(ARG_MAIN GTest::gtest_main)
	endif()
	file(GLOB_RECURSE TestSources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
	get_property(ModuleRoots GLOBAL PROPERTY QM_MODULE_ROOTS)
	foreach(Root IN LISTS ModuleRoots)
		list(FILTER TestSources EXCLUDE REGEX "^${Root}/")
	endforeach()
	# A subfolder with a CMakeLists.txt of its own is a program of its own.
	file(GLOB_RECURSE NestedLists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
	foreach(NestedList IN LISTS NestedLists)
		get_filename_component(NestedDir ${NestedList} DIRECTORY)
		list(FILTER TestSources EXCLUDE REGEX "^${NestedDir}/")
	endforeach()
	if(NOT TestSources)
		message(STATUS "${Name}: no test sources yet")
		return()
	endif()
	add_executable(${Name} ${TestSources})
	target_link_libraries(${Name} PRIVATE ${ARG_DEPS} ${ARG_MAIN} GTest::gtest GTest::gmock)
	target_compile_options(${Name} PRIVATE ${QM_WARNINGS})
	gtest_discover_tests(${Name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
