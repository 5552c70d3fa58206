// The engine's printf rules over UTF-16: %s takes a TCHAR string, %d/%i an int32 (bool promotes),
// %lld/%llu 64-bit integers, %f/%e/%g doubles, %c a TCHAR, %p a pointer, %% a percent sign.
#include "Containers/UnrealString.h"

#include <cstdio>

namespace UE::Core::Private
{
	namespace
	{
		using EKind = FPrintfArg::EKind;

		// One parsed specification: "%-8.3lld" gives bLeft, Width 8, Precision 3, LengthBits 64
		// and Conversion 'd'. Width and Precision stay -1 when not given.
		struct FConversion
		{
			bool bLeft = false;
			bool bPlus = false;
			bool bSpace = false;
			bool bAlt = false;
			bool bZero = false;
			int32 Width = -1;
			int32 Precision = -1;
			int32 LengthBits = 32; // 8/16 for h/hh, 64 for l/ll/z/j/t/I64
			bool bShortString = false; // %hs
			TCHAR Conversion = 0;
		};

		// Pads strings and characters with spaces only; the zero flag has no effect here. "ab" in
		// width 5 gets three spaces, in front unless bLeft is set. Text longer than the width is
		// not cut.
		void AppendPadded(FString& Out, const TCHAR* Text, int32 Len, const FConversion& Conv)
		{
			const int32 Pad = Conv.Width > Len ? Conv.Width - Len : 0;
			if (!Conv.bLeft)
			{
				for (int32 I = 0; I < Pad; ++I)
				{
					Out.AppendChar(TEXT(' '));
				}
			}
			Out.Append(Text, Len);
			if (Conv.bLeft)
			{
				for (int32 I = 0; I < Pad; ++I)
				{
					Out.AppendChar(TEXT(' '));
				}
			}
		}

		void AppendAscii(FString& Out, const char* Text, int32 Len)
		{
			for (int32 I = 0; I < Len; ++I)
			{
				// Going through uint8 keeps bytes above 127 from being sign-extended where char is
				// signed.
				Out.AppendChar(TCHAR(uint8(Text[I])));
			}
		}

		// Formats one numeric conversion through the C library (the digits are plain ASCII).
		template <typename ValueType>
		void AppendNumber(FString& Out, const FConversion& Conv, const char* LengthModifier, ValueType Value)
		{
			// The longest rebuilt format is the percent sign, five flags, "*.*", two length
			// letters, the conversion and the terminator: 13 characters. A new flag or modifier
			// has to fit as well.
			char Format[32];
			int32 F = 0;
			Format[F++] = '%';
			if (Conv.bLeft) { Format[F++] = '-'; }
			if (Conv.bPlus) { Format[F++] = '+'; }
			if (Conv.bSpace) { Format[F++] = ' '; }
			if (Conv.bAlt) { Format[F++] = '#'; }
			if (Conv.bZero) { Format[F++] = '0'; }
			// Width and precision are passed as arguments, so their digits take no room in Format:
			// "%-8.3lld" is rebuilt as "%-*.*lld" with 8 and 3.
			Format[F++] = '*';
			Format[F++] = '.';
			Format[F++] = '*';
			for (const char* M = LengthModifier; *M; ++M)
			{
				Format[F++] = *M;
			}
			Format[F++] = char(Conv.Conversion);
			Format[F] = 0;

			char Small[128];
			const int Width = Conv.Width < 0 ? 0 : Conv.Width;
			// Precision -1 means "unspecified" to the C library.
			const int Precision = Conv.Precision;
			int Needed = std::snprintf(Small, sizeof(Small), Format, Width, Precision, Value);
			if (Needed < 0)
			{
				return;
			}
			// snprintf returns the full length without the terminator, so 127 characters still fit
			// in Small, while 128 need the second pass into a heap buffer of Needed + 1.
			if (Needed < int(sizeof(Small)))
			{
				AppendAscii(Out, Small, Needed);
				return;
			}
			TArray<char> Big;
			Big.SetNumZeroed(Needed + 1);
			std::snprintf(Big.GetData(), size_t(Needed + 1), Format, Width, Precision, Value);
			AppendAscii(Out, Big.GetData(), Needed);
		}

		void AppendMismatch(FString& Out, int32 ArgIndex, TCHAR Conversion)
		{
			// Arguments are counted from one in the message: index 0 with %d gives "<bad argument
			// 1 for %d>".
			Out += FString(TEXT("<bad argument ")) + FString::FromInt(ArgIndex + 1) + TEXT(" for %") + FString::Chr(Conversion) + TEXT(">");
		}

		bool IsInteger(EKind Kind)
		{
			return Kind == EKind::Int32 || Kind == EKind::Int64 || Kind == EKind::UInt32 || Kind == EKind::UInt64;
		}
	}

	// Walks the format once, copying literal runs and parsing flags, width, precision, length and
	// conversion in that order. The kind of an argument is checked before it is formatted, so a
	// mismatch becomes a message in the output instead of a misread value. A null format gives an
	// empty string, and surplus arguments are ignored.
	FString FormatPrintf(const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs)
	{
		FString Out;
		if (!Format)
		{
			return Out;
		}
		int32 NextArg = 0;
		auto TakeArg = [&](const FPrintfArg*& Arg) -> bool
		{
			if (NextArg >= NumArgs)
			{
				Arg = nullptr;
				++NextArg;
				return false;
			}
			Arg = &Args[NextArg++];
			return true;
		};

		const TCHAR* P = Format;
		while (*P)
		{
			if (*P != TEXT('%'))
			{
				const TCHAR* Run = P;
				while (*P && *P != TEXT('%'))
				{
					++P;
				}
				Out.Append(Run, int32(P - Run));
				continue;
			}
			++P;
			if (*P == TEXT('%'))
			{
				Out.AppendChar(TEXT('%'));
				++P;
				continue;
			}

			FConversion Conv;
			// Flags may come in any order and repeat. A leading zero is taken here as a flag, so
			// "%08d" gives bZero and Width 8.
			for (;; ++P)
			{
				if (*P == TEXT('-')) { Conv.bLeft = true; }
				else if (*P == TEXT('+')) { Conv.bPlus = true; }
				else if (*P == TEXT(' ')) { Conv.bSpace = true; }
				else if (*P == TEXT('#')) { Conv.bAlt = true; }
				else if (*P == TEXT('0')) { Conv.bZero = true; }
				else { break; }
			}
			if (*P == TEXT('*'))
			{
				const FPrintfArg* WidthArg;
				// The argument is used up even when it is not an integer; the width then stays
				// unset.
				if (TakeArg(WidthArg) && IsInteger(WidthArg->Kind))
				{
					Conv.Width = int32(WidthArg->I);
					if (Conv.Width < 0)
					{
						// As in C, a negative width argument means left alignment: -6 becomes
						// bLeft with Width 6.
						Conv.bLeft = true;
						Conv.Width = -Conv.Width;
					}
				}
				++P;
			}
			else
			{
				while (FChar::IsDigit(*P))
				{
					// The unset -1 counts as 0 at the first digit, so "12" goes from -1 to 1 to
					// 12.
					Conv.Width = (Conv.Width < 0 ? 0 : Conv.Width) * 10 + (*P - TEXT('0'));
					++P;
				}
			}
			if (*P == TEXT('.'))
			{
				++P;
				// A dot without digits means precision 0, while a negative "*" argument goes back
				// to -1, unspecified.
				Conv.Precision = 0;
				if (*P == TEXT('*'))
				{
					const FPrintfArg* PrecArg;
					if (TakeArg(PrecArg) && IsInteger(PrecArg->Kind))
					{
						Conv.Precision = int32(PrecArg->I) < 0 ? -1 : int32(PrecArg->I);
					}
					++P;
				}
				else
				{
					while (FChar::IsDigit(*P))
					{
						Conv.Precision = Conv.Precision * 10 + (*P - TEXT('0'));
						++P;
					}
				}
			}
			// Length modifiers
			if (*P == TEXT('h'))
			{
				++P;
				Conv.LengthBits = 16;
				if (*P == TEXT('h'))
				{
					++P;
					Conv.LengthBits = 8;
				}
				// P stays on the 's', which is read below as the conversion.
				if (*P == TEXT('s'))
				{
					Conv.bShortString = true;
				}
			}
			else if (*P == TEXT('l'))
			{
				++P;
				Conv.LengthBits = 64;
				if (*P == TEXT('l'))
				{
					++P;
				}
			}
			else if (*P == TEXT('z') || *P == TEXT('j') || *P == TEXT('t') || *P == TEXT('L'))
			{
				++P;
				Conv.LengthBits = 64;
			}
			else if (P[0] == TEXT('I') && P[1] == TEXT('6') && P[2] == TEXT('4'))
			{
				P += 3;
				Conv.LengthBits = 64;
			}

			Conv.Conversion = *P;
			// The format ended inside a specification, as in "50%". Nothing is added for it, and
			// stopping here keeps P from moving past the terminator.
			if (!*P)
			{
				break;
			}
			++P;

			// Taken after any "*" arguments, so for "%*d" a bad value is reported as argument 2.
			const int32 ArgIndex = NextArg;
			const FPrintfArg* Arg;
			if (!TakeArg(Arg))
			{
				Out += TEXT("<missing argument>");
				continue;
			}

			switch (Conv.Conversion)
			{
			case TEXT('d'):
			case TEXT('i'):
			{
				if (!IsInteger(Arg->Kind))
				{
					AppendMismatch(Out, ArgIndex, Conv.Conversion);
					break;
				}
				Conv.Conversion = TEXT('d');
				const int64 Raw = Arg->I;
				// The value is cut to the requested length first: %hhd prints 300 as 44, and plain
				// %d keeps only the low 32 bits of a 64-bit argument.
				if (Conv.LengthBits == 64) { AppendNumber(Out, Conv, "ll", (long long)Raw); }
				else if (Conv.LengthBits == 16) { AppendNumber(Out, Conv, "", int(int16(Raw))); }
				else if (Conv.LengthBits == 8) { AppendNumber(Out, Conv, "", int(int8(Raw))); }
				else { AppendNumber(Out, Conv, "", int(int32(Raw))); }
				break;
			}
			case TEXT('u'):
			case TEXT('x'):
			case TEXT('X'):
			case TEXT('o'):
			{
				if (!IsInteger(Arg->Kind))
				{
					AppendMismatch(Out, ArgIndex, Conv.Conversion);
					break;
				}
				const uint64 Raw = Arg->U;
				if (Conv.LengthBits == 64) { AppendNumber(Out, Conv, "ll", (unsigned long long)Raw); }
				else if (Conv.LengthBits == 16) { AppendNumber(Out, Conv, "", unsigned(uint16(Raw))); }
				else if (Conv.LengthBits == 8) { AppendNumber(Out, Conv, "", unsigned(uint8(Raw))); }
				else { AppendNumber(Out, Conv, "", unsigned(uint32(Raw))); }
				break;
			}
			case TEXT('f'):
			case TEXT('F'):
			case TEXT('e'):
			case TEXT('E'):
			case TEXT('g'):
			case TEXT('G'):
			case TEXT('a'):
			case TEXT('A'):
			{
				double Value;
				if (Arg->Kind == EKind::Double) { Value = Arg->D; }
				else
				{
					// Integers are not converted to double, so %f with an integer argument prints
					// the mismatch message.
					AppendMismatch(Out, ArgIndex, Conv.Conversion);
					break;
				}
				AppendNumber(Out, Conv, "", Value);
				break;
			}
			case TEXT('c'):
			{
				if (!IsInteger(Arg->Kind))
				{
					AppendMismatch(Out, ArgIndex, Conv.Conversion);
					break;
				}
				const TCHAR Ch = TCHAR(Arg->U);
				AppendPadded(Out, &Ch, 1, Conv);
				break;
			}
			case TEXT('s'):
			case TEXT('S'):
			{
				if (Conv.bShortString || Conv.Conversion == TEXT('S'))
				{
					// %hs / %S: a narrow (UTF-8) string.
					if (Arg->Kind != EKind::AnsiString && !(Arg->Kind == EKind::Pointer && Arg->P == nullptr))
					{
						AppendMismatch(Out, ArgIndex, Conv.Conversion);
						break;
					}
					const FString Wide(Arg->Kind == EKind::AnsiString && Arg->A ? Arg->A : "(null)");
					// Precision is applied after widening, so it counts TCHARs and not bytes of
					// the narrow string.
					const int32 Len = Conv.Precision >= 0 && Conv.Precision < Wide.Len() ? Conv.Precision : Wide.Len();
					AppendPadded(Out, *Wide, Len, Conv);
					break;
				}
				// A null pointer argument is accepted as a string and printed as "(null)".
				if (Arg->Kind != EKind::String && !(Arg->Kind == EKind::Pointer && Arg->P == nullptr))
				{
					AppendMismatch(Out, ArgIndex, Conv.Conversion);
					break;
				}
				const TCHAR* Str = Arg->Kind == EKind::String && Arg->S ? Arg->S : TEXT("(null)");
				// The whole string is measured before precision shortens it, so it must be
				// null-terminated even for "%.3s".
				int32 Len = FCString::Strlen(Str);
				if (Conv.Precision >= 0 && Conv.Precision < Len)
				{
					Len = Conv.Precision;
				}
				AppendPadded(Out, Str, Len, Conv);
				break;
			}
			case TEXT('p'):
			{
				if (Arg->Kind != EKind::Pointer && Arg->Kind != EKind::String && Arg->Kind != EKind::AnsiString)
				{
					AppendMismatch(Out, ArgIndex, Conv.Conversion);
					break;
				}
				AppendNumber(Out, Conv, "", Arg->P);
				break;
			}
			default:
				Out.AppendChar(TEXT('%'));
				Out.AppendChar(Conv.Conversion);
				// An unknown conversion is echoed without its flags or width and gives its
				// argument back: "%y %d" with 7 prints "%y 7".
				--NextArg;
				break;
			}
		}
		return Out;
	}
}
