// Writes a static mesh asset to an FBX file.
#pragma once

#include "CoreMinimal.h"
#include "Exporters/Exporter.h"
#include "StaticMeshExporterFBX.generated.h"

UCLASS()
class UStaticMeshExporterFBX : public UExporter
{
	GENERATED_BODY()

public:
	UStaticMeshExporterFBX();

	virtual bool ExportBinary(UObject* Object, const TCHAR* Type, FFeedbackContext* Warn) override;
};
