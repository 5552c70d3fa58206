// Flags of the text export and import of property values.
#pragma once

#include "CoreTypes.h"

// Names the single-bit options that callers combine into the PortFlags argument of property
// export, import and comparison. For example, PPF_Delimited | PPF_Copy gives 0x00000802, and
// masking with either flag gets it back. The highest bit used is 0x20000000, so any combination
// stays positive in a signed 32-bit argument.
enum EPropertyPortFlags
{
	// Has no bits set, so masking with it gives zero; test for it by equality.
	PPF_None                        = 0x00000000,
	PPF_Localized                   = 0x00000001,
	PPF_Delimited                   = 0x00000002,
	PPF_CheckReferences             = 0x00000004,
	PPF_ExportsNotFullyQualified    = 0x00000008,
	PPF_AttemptNonQualifiedSearch   = 0x00000010,
	PPF_RestrictImportTypes         = 0x00000020,
	// The value 0x00000040 between this flag and the previous one has no name here.
	PPF_LocalizedOnly               = 0x00000080,
	PPF_SubobjectsOnly              = 0x00000100,
	PPF_DeepComparison              = 0x00000200,
	PPF_DeepCompareInstances        = 0x00000400,
	PPF_Copy                        = 0x00000800,
	PPF_Duplicate                   = 0x00001000,
	PPF_SimpleObjectText            = 0x00002000,
	PPF_ParsingDefaultProperties    = 0x00008000,
	PPF_IncludeTransient            = 0x00020000,
	PPF_PropertyWindow              = 0x00080000,
	PPF_NoInternalArcheType         = 0x00100000,
	PPF_DebugDump                   = 0x00200000,
	PPF_DuplicateForPIE             = 0x00400000,
	PPF_SeparateDeclare             = 0x00800000,
	PPF_SeparateDefine              = 0x01000000,
	PPF_BlueprintDebugView          = 0x02000000,
	PPF_ConsoleVariable             = 0x04000000,
	PPF_UseDeprecatedProperties     = 0x08000000,
	PPF_ExportCpp                   = 0x10000000,
	PPF_ExternalEditor              = 0x20000000,
};
