set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Amounts must come out the same on every machine, so multiplications and additions are never fused.
add_compile_options(-ffp-contract=off)

# Designated initialisers leave out the members whose defaults they keep.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 sees overlaps in std::string that are not there (its bug 105329).
    add_compile_options(-Wno-restrict)
    # In a batch of files it takes every source file for a header, where file-local base classes would be wrong.
    add_compile_options(-Wno-subobject-linkage)
endif()
if(ZUMMERBY_WERROR)
    add_compile_options(-Werror)
endif()

if(ZUMMERBY_SANITIZE)
    set(SANITIZERS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${SANITIZERS} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${SANITIZERS})
endif()

if(ZUMMERBY_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
