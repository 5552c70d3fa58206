// Platform detection, fundamental types and compiler helpers.
#pragma once

#include <cstddef>
#include <cstdint>

#ifndef PLATFORM_WINDOWS
	// Defined only when the build has not already set it, so a value from the compiler command
	// line wins.
	#define PLATFORM_WINDOWS 0
#endif
#ifndef PLATFORM_MAC
	#define PLATFORM_MAC 0
#endif
#ifndef PLATFORM_LINUX
	#if defined(__linux__)
		#define PLATFORM_LINUX 1
	#else
		#define PLATFORM_LINUX 0
	#endif
#endif
#define PLATFORM_UNIX PLATFORM_LINUX
#define PLATFORM_DESKTOP 1
#define PLATFORM_64BITS 1
#define PLATFORM_LITTLE_ENDIAN 1
#define PLATFORM_TCHAR_IS_CHAR16 1
#define PLATFORM_TCHAR_IS_4_BYTES 0
// Expands to a defined() test, which has meaning only in #if and #elif, not in ordinary C++ code.
#define PLATFORM_CPU_X86_FAMILY (defined(__x86_64__) || defined(_M_X64))
#define PLATFORM_CPU_ARM_FAMILY (defined(__aarch64__) || defined(_M_ARM64))

#define UE_BUILD_DEBUG 0
#ifndef UE_BUILD_DEVELOPMENT
	#define UE_BUILD_DEVELOPMENT 1
#endif
#define UE_BUILD_TEST 0
#define UE_BUILD_SHIPPING 0
#ifndef WITH_EDITOR
	#define WITH_EDITOR 1
#endif
#ifndef WITH_EDITORONLY_DATA
	#define WITH_EDITORONLY_DATA 1
#endif
#define WITH_CASE_PRESERVING_NAME WITH_EDITORONLY_DATA
#define DO_CHECK 1
#define DO_GUARD_SLOW 0
#define DO_ENSURE 1

struct FGenericPlatformTypes
{
	typedef unsigned char      uint8;
	typedef unsigned short int uint16;
	typedef unsigned int       uint32;
	// On 64-bit Linux uint64_t is usually unsigned long, so this type has the same size but is
	// distinct for overloads, templates and pointers.
	typedef unsigned long long uint64;
	typedef signed char        int8;
	typedef signed short int   int16;
	typedef signed int         int32;
	typedef signed long long   int64;
	typedef char               ANSICHAR;
	typedef char16_t           WIDECHAR;
	// The same type as WIDECHAR and UTF16CHAR, so functions cannot be overloaded on them
	// separately; wchar_t strings do not convert to it.
	typedef char16_t           TCHAR;
	typedef char8_t            UTF8CHAR;
	typedef char16_t           UTF16CHAR;
	typedef char32_t           UTF32CHAR;
	typedef uint64             SIZE_T;
	typedef int64              SSIZE_T;
	typedef uint64             UPTRINT;
	typedef int64              PTRINT;
	typedef decltype(nullptr)  TYPE_OF_NULLPTR;
};

typedef FGenericPlatformTypes::uint8  uint8;
typedef FGenericPlatformTypes::uint16 uint16;
typedef FGenericPlatformTypes::uint32 uint32;
typedef FGenericPlatformTypes::uint64 uint64;
typedef FGenericPlatformTypes::int8   int8;
typedef FGenericPlatformTypes::int16  int16;
typedef FGenericPlatformTypes::int32  int32;
typedef FGenericPlatformTypes::int64  int64;
typedef FGenericPlatformTypes::ANSICHAR  ANSICHAR;
typedef FGenericPlatformTypes::WIDECHAR  WIDECHAR;
typedef FGenericPlatformTypes::TCHAR     TCHAR;
typedef FGenericPlatformTypes::UTF8CHAR  UTF8CHAR;
typedef FGenericPlatformTypes::UTF16CHAR UTF16CHAR;
typedef FGenericPlatformTypes::UTF32CHAR UTF32CHAR;
typedef FGenericPlatformTypes::UTF16CHAR CHAR16;
typedef FGenericPlatformTypes::UTF32CHAR CHAR32;
typedef FGenericPlatformTypes::SIZE_T  SIZE_T;
typedef FGenericPlatformTypes::SSIZE_T SSIZE_T;
typedef FGenericPlatformTypes::UPTRINT UPTRINT;
typedef FGenericPlatformTypes::PTRINT  PTRINT;
typedef FGenericPlatformTypes::TYPE_OF_NULLPTR TYPE_OF_NULLPTR;

static_assert(sizeof(int32) == 4 && sizeof(int64) == 8 && sizeof(TCHAR) == 2, "Unexpected type sizes");

// TEXT("...") is a UTF-16 literal.
#define UTF16TEXT_PASTE(x) u ## x
#define UTF16TEXT(x) UTF16TEXT_PASTE(x)
#define TEXT_PASTE(x) u ## x
// The extra macro level expands x before the prefix is pasted on. With NAME defined as "a",
// TEXT(NAME) gives u"a"; pasting directly would give the identifier uNAME.
#define TEXT(x) TEXT_PASTE(x)
#define UTF8TEXT_PASTE(x) u8 ## x
#define UTF8TEXT(x) UTF8TEXT_PASTE(x)

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
#define FORCEINLINE_DEBUGGABLE inline
#define UE_NODISCARD [[nodiscard]]
#define UE_NORETURN [[noreturn]]
#define RESTRICT __restrict
#define CONSTEXPR constexpr
// The double negation turns any true value into 1, the value expected here; a flag value of 4
// would otherwise not match it.
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)
#define UE_LIKELY(x) LIKELY(x)
#define UE_UNLIKELY(x) UNLIKELY(x)
#define PLATFORM_BREAK() __builtin_trap()
#define UE_DEBUG_BREAK() ((void)0)
#define DLLEXPORT __attribute__((visibility("default")))
// ELF libraries need no separate import attribute, so this equals DLLEXPORT.
#define DLLIMPORT __attribute__((visibility("default")))
// Pushes the diagnostic state, so each use needs the matching ENABLE macro to pop it, or the
// warning stays off for the code that follows.
#define PRAGMA_DISABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wdeprecated-declarations\"")
#define PRAGMA_ENABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic pop")
#define UE_DEPRECATED(Version, Message) [[deprecated(Message)]]
#define PLATFORM_LINE_TERMINATOR TEXT("\n")

// The helper returns a reference to an array of N + 1 chars, so int[3] gives 4 - 1 = 3. sizeof
// does not evaluate the call, so the helper needs no body, and a pointer argument fails to
// compile.
#define UE_ARRAY_COUNT(Array) (sizeof(UEArrayCountHelper(Array)) - 1)
template <typename T, unsigned int N>
char (&UEArrayCountHelper(const T (&)[N]))[N + 1];
#define ARRAY_COUNT(Array) UE_ARRAY_COUNT(Array)

#define UE_STRINGIZE_INNER(Token) #Token
#define UE_STRINGIZE(Token) UE_STRINGIZE_INNER(Token)
#define PREPROCESSOR_TO_STRING(Token) UE_STRINGIZE(Token)
#define UE_JOIN_INNER(A, B) A##B
// The inner macro lets arguments expand first: with N defined as 7, UE_JOIN(Var, N) gives Var7,
// not VarN.
#define UE_JOIN(A, B) UE_JOIN_INNER(A, B)
#define PREPROCESSOR_JOIN(A, B) UE_JOIN(A, B)
