// Writes a world's static mesh actors (or only the selected ones) to an FBX file.
#pragma once

#include "CoreMinimal.h"
#include "Exporters/Exporter.h"
#include "LevelExporterFBX.generated.h"

UCLASS()
class ULevelExporterFBX : public UExporter
{
	GENERATED_BODY()

public:
	ULevelExporterFBX();

	virtual bool ExportBinary(UObject* Object, const TCHAR* Type, FFeedbackContext* Warn) override;
};
