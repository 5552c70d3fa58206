/*
 * Turns package records into line-based text and back. The writer emits a signature, the package's
 * name and flags, then one block per export with a line for each property; the parser walks the
 * lines in order and keeps a pointer to the open export to know where a property belongs. Both
 * sides share the escaping, which keeps line breaks from splitting a value and blanks from
 * splitting an attribute. A change to the layout or the escapes on one side needs its match on the
 * other.
 */
#include "PackageStoreFormat.h"

namespace UE::PackageStore
{
	namespace
	{
		// The blank at the end belongs to the prefix: the writer puts the attributes straight
		// after it, and the parser chops off the same length.
		const TCHAR* const BeginObjectPrefix = TEXT("Begin Object ");
		const TCHAR* const EndObjectLine = TEXT("End Object");

		/** Splits "Key=Value Key=Value" attributes; values have no blanks (paths and names never do). */
		TMap<FString, FString> ParseAttributes(const FString& Text)
		{
			TMap<FString, FString> Attributes;
			TArray<FString> Tokens;
			Text.ParseIntoArray(Tokens, TEXT(" "), /*InCullEmpty*/ true);
			for (const FString& Token : Tokens)
			{
				FString Key;
				FString Value;
				// Splits at the first '=', so a value may contain more of them: "Name=A=B" gives
				// "A=B". Tokens without one are skipped.
				if (Token.Split(TEXT("="), &Key, &Value))
				{
					// Unescaping has to wait until the text is split, or a restored blank would
					// cut the value in two.
					Attributes.Add(Key, UnescapeLine(Value));
				}
			}
			return Attributes;
		}

		/** Attribute values: blanks escaped as well, so the split above stays exact. */
		FString EscapeAttribute(const FString& Value)
		{
			// Blanks are replaced after EscapeLine has run. The other way round, the backslash of
			// "\s" would itself be doubled and the blank would not come back.
			return EscapeLine(Value).Replace(TEXT(" "), TEXT("\\s"), ESearchCase::CaseSensitive);
		}
	}

	// Handles each character once, so a backslash added by one escape is not escaped again by
	// another.
	FString EscapeLine(const FString& Value)
	{
		FString Result;
		for (const TCHAR Char : Value)
		{
			switch (Char)
			{
			case TEXT('\\'): Result += TEXT("\\\\"); break;
			case TEXT('\n'): Result += TEXT("\\n"); break;
			case TEXT('\r'): Result += TEXT("\\r"); break;
			case TEXT('\t'): Result += TEXT("\\t"); break;
			default: Result.AppendChar(Char); break;
			}
		}
		return Result;
	}

	FString UnescapeLine(const FString& Value)
	{
		FString Result;
		for (int32 Index = 0; Index < Value.Len(); ++Index)
		{
			const TCHAR Char = Value[Index];
			// A single backslash at the very end has nothing to escape and is kept.
			if (Char != TEXT('\\') || Index + 1 == Value.Len())
			{
				Result.AppendChar(Char);
				continue;
			}
			// Moves past both characters of the pair. Two backslashes followed by 'n' therefore
			// give one backslash and the letter, not a line break.
			const TCHAR Next = Value[++Index];
			switch (Next)
			{
			case TEXT('n'): Result.AppendChar(TEXT('\n')); break;
			case TEXT('r'): Result.AppendChar(TEXT('\r')); break;
			case TEXT('t'): Result.AppendChar(TEXT('\t')); break;
			case TEXT('s'): Result.AppendChar(TEXT(' ')); break;
			// Covers the doubled backslash, and drops the backslash from an unknown pair: "\x"
			// becomes "x".
			default: Result.AppendChar(Next); break;
			}
		}
		return Result;
	}

	FString WritePackageText(const FPackageRecord& Package)
	{
		FString Text;
		Text += FileSignature();
		Text += TEXT("\n");
		Text += FString::Printf(TEXT("Package=%s\n"), *EscapeAttribute(Package.PackageName));
		Text += FString::Printf(TEXT("PackageFlags=%u\n"), Package.PackageFlags);
		for (const FExportRecord& Export : Package.Exports)
		{
			Text += BeginObjectPrefix;
			Text += FString::Printf(TEXT("Class=%s Name=%s"), *EscapeAttribute(Export.ClassPath), *EscapeAttribute(Export.ObjectName));
			// Outer and Flags are left out when empty; the parser then leaves the fields at their
			// empty defaults.
			if (!Export.OuterPath.IsEmpty())
			{
				Text += FString::Printf(TEXT(" Outer=%s"), *EscapeAttribute(Export.OuterPath));
			}
			if (Export.Flags.Num() > 0)
			{
				Text += FString::Printf(TEXT(" Flags=%s"), *FString::Join(Export.Flags, TEXT("|")));
			}
			Text += TEXT("\n");
			for (const FPropertyRecord& Property : Export.Properties)
			{
				// EscapeLine is enough for a value, since the parser takes the rest of the line
				// after the first '=' and blanks do no harm there.
				Text += FString::Printf(TEXT("\t%s=%s\n"), *Property.Name, *EscapeLine(Property.Value));
			}
			Text += EndObjectLine;
			Text += TEXT("\n");
		}
		return Text;
	}

	bool ParsePackageText(const FString& Text, FPackageRecord& OutPackage, FString& OutError)
	{
		TArray<FString> Lines;
		Text.ParseIntoArrayLines(Lines, /*InCullEmpty*/ true);
		if (Lines.Num() == 0 || !Lines[0].TrimEnd().Equals(FileSignature(), ESearchCase::CaseSensitive))
		{
			OutError = TEXT("not a package file (missing the signature line)");
			return false;
		}

		// The output is cleared once the signature has matched. A later error leaves it partly
		// filled, so use it only when the result is true.
		OutPackage = FPackageRecord();
		FExportRecord* Current = nullptr;
		for (int32 LineIndex = 1; LineIndex < Lines.Num(); ++LineIndex)
		{
			const FString Line = Lines[LineIndex].TrimStart();
			if (Line.StartsWith(BeginObjectPrefix, ESearchCase::CaseSensitive))
			{
				if (Current)
				{
					OutError = FString::Printf(TEXT("line %d: 'Begin Object' inside an object"), LineIndex + 1);
					return false;
				}
				const TMap<FString, FString> Attributes = ParseAttributes(Line.RightChop(FCString::Strlen(BeginObjectPrefix)));
				const FString* ClassPath = Attributes.Find(TEXT("Class"));
				const FString* ObjectName = Attributes.Find(TEXT("Name"));
				if (!ClassPath || !ObjectName)
				{
					OutError = FString::Printf(TEXT("line %d: an object needs Class= and Name="), LineIndex + 1);
					return false;
				}
				// The reference stays valid although the array can grow: a nested Begin line is
				// refused above, so no export is added while this one is open.
				FExportRecord& Export = OutPackage.Exports[OutPackage.Exports.AddDefaulted()];
				Export.ClassPath = *ClassPath;
				Export.ObjectName = *ObjectName;
				if (const FString* OuterPath = Attributes.Find(TEXT("Outer")))
				{
					Export.OuterPath = *OuterPath;
				}
				if (const FString* Flags = Attributes.Find(TEXT("Flags")))
				{
					Flags->ParseIntoArray(Export.Flags, TEXT("|"), true);
				}
				Current = &Export;
			}
			else if (Line.Equals(EndObjectLine, ESearchCase::CaseSensitive))
			{
				if (!Current)
				{
					OutError = FString::Printf(TEXT("line %d: 'End Object' without 'Begin Object'"), LineIndex + 1);
					return false;
				}
				Current = nullptr;
			}
			else
			{
				FString Key;
				FString Value;
				// The first '=' ends the name: "Pos=(X=1,Y=2)" gives "Pos" and "(X=1,Y=2)".
				if (!Line.Split(TEXT("="), &Key, &Value))
				{
					OutError = FString::Printf(TEXT("line %d: expected Name=Value"), LineIndex + 1);
					return false;
				}
				// Tested before the header keys, so a property that is itself called "Package"
				// stays with its object. Outside an object, unknown keys are ignored.
				if (Current)
				{
					Current->Properties.Add({ Key, UnescapeLine(Value) });
				}
				else if (Key.Equals(TEXT("Package"), ESearchCase::CaseSensitive))
				{
					OutPackage.PackageName = UnescapeLine(Value);
				}
				else if (Key.Equals(TEXT("PackageFlags"), ESearchCase::CaseSensitive))
				{
					LexFromString(OutPackage.PackageFlags, *Value);
				}
			}
		}
		// Catches a file cut off in the middle of an object.
		if (Current)
		{
			OutError = TEXT("the last object has no 'End Object'");
			return false;
		}
		return true;
	}
}
