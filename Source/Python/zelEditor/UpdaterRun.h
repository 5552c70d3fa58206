// Copyright 青石鹤. All Rights Reserved.

#pragma once

// One update run: its settings, set once when the run starts, and the operations that share them.
// The driver creates one per call and drops it at the end; nothing of it outlives the call.

#include "UpdaterDownload.h"
#include "UpdaterPackage.h"

namespace ZelUpdater
{
	class FUpdaterRun
	{
	public:
		/** Settings for the plug-in whose module is Module (its __file__ also locates the plug-in). */
		explicit FUpdaterRun(const py::module_& InModule)
			: Module(InModule)
			, Settings(LoadSettings(InModule.attr("__file__")))
			, HiddenToken(Settings.Token.cast<std::string>())
		{
			if (!Settings.bSslVerify)
			{
				LogWarning("SSL_VERIFY 已关闭：不校验发布源的服务器证书，下载的发布包可能被冒充或篡改");
			}
		}

		const FSettings& GetSettings() const { return Settings; }
		/** zelEditor_def itself: its __file__ locates the plug-in, its JSON readers read descriptors. */
		const py::module_& GetModule() const { return Module; }

		py::object PluginRoot() const { return ZelUpdater::PluginRoot(Module.attr("__file__")); }
		py::object VersionOf(const py::object& Root) const { return ZelUpdater::VersionOf(Root, Settings, Module.attr("_load_json_file")); }

		py::object HttpSsl() const { return ZelUpdater::HttpSsl(Settings); }
		py::object HttpRequest(const py::object& Url) const { return ZelUpdater::HttpRequest(Url, Settings); }
		py::object ApiGet(const py::object& Path, const py::object& Timeout) const { return ZelUpdater::ApiGet(Path, Timeout, Settings); }
		py::object LatestRelease() const { return ZelUpdater::LatestRelease(Settings); }
		py::object PickAsset(const py::object& Release, const py::object& Tag) const { return ZelUpdater::PickAsset(Release, Tag, Settings); }

		long long Download(const py::object& Url, const py::object& Dest, const py::object& What, const py::object& Size) const
		{
			return ZelUpdater::Download(Url, Dest, What, Size, Settings);
		}

		py::tuple ZipUplugin(const py::object& ZipPath) const { return ZelUpdater::ZipUplugin(ZipPath, Module.attr("_load_json_any")); }
		py::object ExtractZip(const py::object& ZipPath, const py::object& Dest) const { return ZelUpdater::ExtractZip(ZipPath, Dest, Module.attr("_load_json_any")); }

	private:
		py::module_ Module;
		FSettings Settings;
		/** The token stays out of every log line and box while the run lives. */
		FHiddenText HiddenToken;
	};
}
