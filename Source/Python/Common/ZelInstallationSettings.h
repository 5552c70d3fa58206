// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Settings of the plug-in's installation: the release server of the self-updater and the default
// folder of the per-layer FBX export. Three layers, each overriding the one before key by key:
//   1. the defaults below;
//   2. Config/zelToolsUe.settings.json in the plug-in folder (shipped with a release, so an update
//      replaces it);
//   3. the per-user file, which an update never touches: the file named by the environment variable
//      ZELTOOLSUE_SETTINGS, else %APPDATA%\zelToolsUe\settings.json on Windows and
//      $XDG_CONFIG_HOME/zelToolsUe/settings.json (default ~/.config) elsewhere.
// A file is one JSON object (UTF-8, a byte-order mark allowed):
//   { "FbxExport": { "LayerExportDir": "D:/Export/Layers" },
//     "Updater": { "HOST": "https://git.example.com", "OWNER": "studio", "REPO": "zelToolsUe_Release",
//                  "TOKEN": "", "ASSET_NAME": "", "SSL_VERIFY": true, "VERSION_KEY": "VersionName",
//                  "RETRY": 3, "RESTART_WAIT": 60 } }
// A file that is missing is skipped; one that cannot be read or parsed, a value of the wrong type or out
// of range, a text UTF-8 cannot hold and an unknown key are reported with a warning and leave the value
// of the layer before. Values are never written to the log (the token is a secret).

#include <pybind11/pybind11.h>

#include <limits>
#include <string>

namespace ZelInstallation
{
	struct FSettings
	{
		/** Absolute default folder of the per-layer FBX export; empty when the installation names none. */
		std::string FbxLayerExportDir;

		/** Scheme and host of the release server, without a trailing "/"; empty when none is configured. */
		std::string Host;
		std::string Owner;
		std::string Repo = "zelToolsUe_Release";
		/** Access token of the release server; empty means no Authorization header. */
		std::string Token;
		/** Exact name of the release asset; empty means chosen by the running engine's version. */
		std::string AssetName;
		bool bSslVerify = true;
		std::string VersionKey = "VersionName";
		/** Download attempts, at least 1. */
		int Retry = 3;
		/** Seconds the relauncher waits for the old editor, at least 0. */
		int RestartWait = 60;
	};

	namespace Detail
	{
		namespace py = pybind11;

		inline void Warn(const std::string& Text)
		{
			py::module_::import("unreal").attr("log_warning")(Text);
		}

		inline std::string TypeName(const py::handle& Value)
		{
			return py::str(py::type::handle_of(Value).attr("__name__"));
		}

		/** A file name or key for a warning: a character UTF-8 cannot hold (a lone surrogate) is shown escaped. */
		inline std::string Printable(const py::handle& Text)
		{
			return py::str(Text).attr("encode")("utf-8", "backslashreplace").cast<std::string>();
		}

		enum class EKind
		{
			Text,
			Flag,
			Count,
		};

		struct FKey
		{
			const char* Section;
			const char* Name;
			EKind Kind;
			int Minimum;
			std::string* Text;
			bool* Flag;
			int* Count;
		};

		/** Takes one value into its setting when it has the key's type; reports it otherwise. */
		inline void Apply(const FKey& Key, const py::handle& Value, const std::string& Path)
		{
			const std::string Where = std::string(Key.Section) + "." + Key.Name;
			const bool bIsBool = py::isinstance<py::bool_>(Value);
			switch (Key.Kind)
			{
			case EKind::Text:
				if (py::isinstance<py::str>(Value))
				{
					try
					{
						*Key.Text = Value.attr("encode")("utf-8").cast<std::string>();
						return;
					}
					catch (py::error_already_set&)
					{
						// A lone surrogate: the text has no UTF-8 form.
					}
					Warn("zelToolsUe: 安装设置 " + Path + " 中的 " + Where + " 含 UTF-8 无法表示的字符，已忽略");
					return;
				}
				Warn("zelToolsUe: 安装设置 " + Path + " 中的 " + Where + " 应为文本（实为 " + TypeName(Value) + "），已忽略");
				return;
			case EKind::Flag:
				if (bIsBool)
				{
					*Key.Flag = Value.cast<bool>();
					return;
				}
				Warn("zelToolsUe: 安装设置 " + Path + " 中的 " + Where + " 应为 true 或 false（实为 " + TypeName(Value) + "），已忽略");
				return;
			case EKind::Count:
				if (py::isinstance<py::int_>(Value) && !bIsBool)
				{
					// A number past long long is out of range like any other too large or too small one.
					int Overflow = 0;
					const long long Number = PyLong_AsLongLongAndOverflow(Value.ptr(), &Overflow);
					if (Overflow == 0 && Number >= Key.Minimum && Number <= std::numeric_limits<int>::max())
					{
						*Key.Count = static_cast<int>(Number);
						return;
					}
				}
				Warn("zelToolsUe: 安装设置 " + Path + " 中的 " + Where + " 应为不小于 " + std::to_string(Key.Minimum) + " 的整数，已忽略");
				return;
			}
		}

		/** Overlays the settings with one file; a missing file changes nothing. */
		inline void Overlay(FSettings& Settings, const py::object& Path)
		{
			const py::module_ Os = py::module_::import("os");
			if (!Os.attr("path").attr("isfile")(Path).cast<bool>())
			{
				return;
			}
			const std::string PathText = Printable(Path);
			py::object Document;
			try
			{
				const py::object Open = py::module_::import("builtins").attr("open");
				const py::object File = Open(Path, "r", py::arg("encoding") = "utf-8-sig");
				const py::object Exit = File.attr("__exit__");
				File.attr("__enter__")();
				try
				{
					Document = py::module_::import("json").attr("load")(File);
				}
				catch (...)
				{
					Exit(py::none(), py::none(), py::none());
					throw;
				}
				Exit(py::none(), py::none(), py::none());
			}
			catch (py::error_already_set& Error)
			{
				const std::string Message = Printable(Error.value());
				Warn("zelToolsUe: 安装设置 " + PathText + " 无法读取，使用其余设置：" + Message);
				return;
			}
			if (!py::isinstance<py::dict>(Document))
			{
				Warn("zelToolsUe: 安装设置 " + PathText + " 不是 JSON 对象，已忽略");
				return;
			}

			const FKey Keys[] = {
				{"FbxExport", "LayerExportDir", EKind::Text, 0, &Settings.FbxLayerExportDir, nullptr, nullptr},
				{"Updater", "HOST", EKind::Text, 0, &Settings.Host, nullptr, nullptr},
				{"Updater", "OWNER", EKind::Text, 0, &Settings.Owner, nullptr, nullptr},
				{"Updater", "REPO", EKind::Text, 0, &Settings.Repo, nullptr, nullptr},
				{"Updater", "TOKEN", EKind::Text, 0, &Settings.Token, nullptr, nullptr},
				{"Updater", "ASSET_NAME", EKind::Text, 0, &Settings.AssetName, nullptr, nullptr},
				{"Updater", "SSL_VERIFY", EKind::Flag, 0, nullptr, &Settings.bSslVerify, nullptr},
				{"Updater", "VERSION_KEY", EKind::Text, 0, &Settings.VersionKey, nullptr, nullptr},
				{"Updater", "RETRY", EKind::Count, 1, nullptr, nullptr, &Settings.Retry},
				{"Updater", "RESTART_WAIT", EKind::Count, 0, nullptr, nullptr, &Settings.RestartWait},
			};
			const py::dict Root = Document.cast<py::dict>();
			for (const auto& SectionItem : Root)
			{
				const std::string Section = Printable(SectionItem.first);
				if (Section != "FbxExport" && Section != "Updater")
				{
					Warn("zelToolsUe: 安装设置 " + PathText + " 中的未知项 " + Section + "，已忽略");
					continue;
				}
				if (!py::isinstance<py::dict>(SectionItem.second))
				{
					Warn("zelToolsUe: 安装设置 " + PathText + " 中的 " + Section + " 应为 JSON 对象，已忽略");
					continue;
				}
				for (const auto& Item : SectionItem.second.cast<py::dict>())
				{
					const std::string Name = Printable(Item.first);
					const FKey* Found = nullptr;
					for (const FKey& Key : Keys)
					{
						if (Section == Key.Section && Name == Key.Name)
						{
							Found = &Key;
							break;
						}
					}
					if (Found)
					{
						Apply(*Found, Item.second, PathText);
					}
					else
					{
						Warn("zelToolsUe: 安装设置 " + PathText + " 中的未知项 " + Section + "." + Name + "，已忽略");
					}
				}
			}
		}

		/** The per-user settings file: ZELTOOLSUE_SETTINGS, else the platform's per-user configuration folder. */
		inline py::object UserFile()
		{
			const py::module_ Os = py::module_::import("os");
			const py::object Environ = Os.attr("environ");
			const py::object Join = Os.attr("path").attr("join");
			const py::object Named = Environ.attr("get")("ZELTOOLSUE_SETTINGS", "");
			if (py::len(Named) > 0)
			{
				return Named;
			}
#if defined(_WIN32)
			py::object Base = Environ.attr("get")("APPDATA", "");
#else
			py::object Base = Environ.attr("get")("XDG_CONFIG_HOME", "");
			if (py::len(Base) == 0)
			{
				Base = Join(Os.attr("path").attr("expanduser")("~"), ".config");
			}
#endif
			if (py::len(Base) == 0)
			{
				return py::none();
			}
			return Join(Base, "zelToolsUe", "settings.json");
		}
	}

	/**
	 * Reads the installation's settings. ModuleFile is the __file__ of one of the plug-in's extension
	 * modules (in the plug-in's Content/Python folder), from which the plug-in folder is found.
	 */
	inline FSettings Load(const pybind11::object& ModuleFile)
	{
		namespace py = pybind11;
		const py::object Path = py::module_::import("os").attr("path");
		const py::object ContentPython = Path.attr("dirname")(Path.attr("abspath")(ModuleFile));
		const py::object PluginDir = Path.attr("dirname")(Path.attr("dirname")(ContentPython));

		FSettings Settings;
		Detail::Overlay(Settings, Path.attr("join")(PluginDir, "Config", "zelToolsUe.settings.json"));
		const py::object User = Detail::UserFile();
		if (!User.is_none())
		{
			Detail::Overlay(Settings, User);
		}
		return Settings;
	}
}
