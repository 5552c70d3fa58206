// Copyright 青石鹤. All Rights Reserved.

// Test-only extension module: hands the installation settings to Python as a dict.

#include "ZelInstallationSettings.h"

namespace py = pybind11;

PYBIND11_MODULE(InstallationSettingsProbe, Module)
{
	Module.def("load", [](const py::object& ModuleFile) {
		const ZelInstallation::FSettings Settings = ZelInstallation::Load(ModuleFile);
		py::dict Result;
		Result["FbxLayerExportDir"] = Settings.FbxLayerExportDir;
		Result["HOST"] = Settings.Host;
		Result["OWNER"] = Settings.Owner;
		Result["REPO"] = Settings.Repo;
		Result["TOKEN"] = Settings.Token;
		Result["ASSET_NAME"] = Settings.AssetName;
		Result["SSL_VERIFY"] = Settings.bSslVerify;
		Result["VERSION_KEY"] = Settings.VersionKey;
		Result["RETRY"] = Settings.Retry;
		Result["RESTART_WAIT"] = Settings.RestartWait;
		return Result;
	});
}
