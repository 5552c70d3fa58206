// Copyright 青石鹤. All Rights Reserved.

// zelEditor_def: the plug-in's editor commands and the JSON readers they and the updater share.

#include "ZelOpenWithDefaultProgram.h"
#include "ZelPythonModule.h"
#include "zelEditor/UpdaterRun.h"

#include <string>
#include <vector>

namespace py = pybind11;

namespace
{
	// Gives Python the editor commands for language switching, restart, version display, widgets
	// and content folders, along with a JSON reader and the updater's classes. ModuleBody fills
	// the module: it stores the imported Python modules as globals, then binds the commands and
	// finally the updater types. The commands fetch those globals by name when they run, so they
	// depend on the body having set them first. Widget commands go through SpawnWidgetTab and
	// ReportSpawnedWidget, folder commands through CreateAssetDirTree. The one thing a command
	// leaves on the module is tab_id, the id of the last folder-creation tab.
	py::object ModuleGlobal(const char* Name)
	{
		// The import finds the already loaded module, and the attribute is read again on each
		// call, so a global replaced from Python takes effect at the next command. A name that was
		// never set raises AttributeError.
		return py::module_::import("zelEditor_def").attr(Name);
	}

	/** Decodes one JSON document from raw bytes: UTF-16 with a byte-order mark, else UTF-8 with an optional one. */
	py::object LoadJsonAny(const py::object& Data)
	{
		// Slicing, unlike indexing, accepts input shorter than two bytes: empty data gives an
		// empty head, matches neither mark and fails later in json.loads with its own error.
		const py::object Head = Data[py::slice(0, 2, 1)];
		// The explicit length 2 makes each mark exactly two bytes. FF FE marks little-endian and
		// FE FF big-endian text.
		const bool bUtf16 = Head.equal(py::bytes("\xff\xfe", 2)) || Head.equal(py::bytes("\xfe\xff", 2));
		// Both codecs remove the mark while decoding, and utf-16 also takes the byte order from
		// it. Plain utf-8 would leave the mark in the text, and json.loads refuses text that
		// starts with one.
		const py::object Text = Data.attr("decode")(bUtf16 ? "utf-16" : "utf-8-sig");
		return ModuleGlobal("json").attr("loads")(Text);
	}

	/** Reads a file whole as bytes, closing it whatever happens, and decodes it as JSON. */
	py::object LoadJsonFile(const py::object& Path)
	{
		// Binary mode matters: LoadJsonAny has to see the raw mark, and text mode would already
		// have decoded with a fixed encoding.
		py::object File = py::module_::import("builtins").attr("open")(Path, "rb");
		py::object Data;
		try
		{
			Data = File.attr("read")();
		}
		catch (...)
		{
			// Closes on the failing path and lets the read error travel on, so the caller sees why
			// the read failed and no handle stays open.
			File.attr("close")();
			throw;
		}
		File.attr("close")();
		// Decoding starts after the file is closed, so malformed JSON cannot leave the file open.
		return LoadJsonAny(Data);
	}

	/** a + b with Python's own rules, so mismatched types raise the interpreter's TypeError. */
	py::object Concat(const py::object& Left, const py::object& Right)
	{
		PyObject* Sum = PyNumber_Add(Left.ptr(), Right.ptr());
		if (!Sum)
		{
			throw py::error_already_set();
		}
		// PyNumber_Add returns a new reference. Stealing it hands over that reference, where
		// borrowing would add a second one and leak the sum.
		return py::reinterpret_steal<py::object>(Sum);
	}

	py::object Unreal()
	{
		return ModuleGlobal("unreal");
	}

	// Toggles on an exact match with "en": "en" becomes "zh-Hans", while any other value, such as
	// "zh-Hans" or "fr", becomes "en".
	void ZhOnOff()
	{
		const py::object Internationalization = Unreal().attr("InternationalizationLibrary");
		const py::object Current = Internationalization.attr("get_current_language")();
		Internationalization.attr("set_current_language")(Current.equal(py::str("en")) ? "zh-Hans" : "en");
	}

	// Asks first, then saves, opens the project and quits, in that order. The parent-material
	// installer also ends by calling this through the module attribute, so its name and empty
	// parameter list are relied on there.
	void ReStartProject()
	{
		const py::object UnrealModule = Unreal();
		const py::object Answer = UnrealModule.attr("EditorDialog").attr("show_message")(
			py::arg("title") = "Confirmation Dialog",
			py::arg("message") = "是否重启项目并保存所有未保存资产?",
			py::arg("message_type") = UnrealModule.attr("AppMsgType").attr("OK_CANCEL"));

		// Only an explicit OK goes on; every other answer logs the cancellation and leaves the
		// editor as it was.
		if (!Answer.equal(UnrealModule.attr("AppReturnType").attr("OK")))
		{
			UnrealModule.attr("log")("取消重启项目");
			return;
		}

		// Saving comes before the second editor starts, so that it reads the saved assets from
		// disk. The two flags include map packages and content packages.
		UnrealModule.attr("EditorLoadingAndSavingUtils").attr("save_dirty_packages_with_dialog")(true, true);
		const py::object Paths = UnrealModule.attr("Paths");
		// The project path is made absolute because the program that opens it need not share this
		// process's working folder.
		const py::object ProjectFile = Paths.attr("convert_relative_path_to_full")(Paths.attr("get_project_file_path")());

		try
		{
			// Opening comes before quitting: if it raises, quit_editor is not reached and the user
			// keeps the running editor with an error in the log.
			ZelPython::OpenWithDefaultProgram(ProjectFile);
			UnrealModule.attr("SystemLibrary").attr("quit_editor")();
		}
		catch (py::error_already_set& Error)
		{
			// KeyboardInterrupt and SystemExit do not derive from Exception, so they pass through
			// instead of being logged as a failed restart.
			if (!Error.matches(PyExc_Exception))
			{
				throw;
			}
			UnrealModule.attr("log_error")(Concat(py::str("重启 Unreal Editor 时发生错误: "), py::str(Error.value())));
		}
	}

	/** The plug-in descriptor in the module's folder or one of the five folders above it. */
	py::object FindPluginDescriptor()
	{
		const py::object Path = ModuleGlobal("os").attr("path");
		// The search starts from the module's own file, not the working folder, so it does not
		// depend on where the editor was started.
		py::object Folder = Path.attr("dirname")(Path.attr("abspath")(ModuleGlobal("__file__")));
		// Six rounds cover the module's folder and five parents. With the module in
		// P/Content/Python, the rounds look in P/Content/Python, P/Content and then P, so a
		// descriptor in P is found in the third.
		for (int Examined = 0; Examined < 6; ++Examined)
		{
			const py::object Candidate = Path.attr("join")(Folder, "zelToolsUe.uplugin");
			if (Path.attr("isfile")(Candidate).cast<bool>())
			{
				return Candidate;
			}
			// At a drive root dirname returns the same folder, so the remaining rounds look there
			// again and the loop still ends.
			Folder = Path.attr("dirname")(Folder);
		}
		PyErr_SetString(PyExc_FileNotFoundError, "未找到 zelToolsUe.uplugin");
		throw py::error_already_set();
	}

	// Reads the descriptor afresh on each call, so the dialog shows what is on disk now. A missing
	// descriptor raises FileNotFoundError to the caller.
	void ZelUeVersionInfo()
	{
		// The reader is called through its Python name, so renaming the _load_json_file binding
		// would break this command.
		const py::object Descriptor = ModuleGlobal("_load_json_file")(FindPluginDescriptor());
		// The empty default covers a missing key only. A key holding null or a number reaches
		// Concat as it is and raises TypeError there.
		const py::object Version = Descriptor.attr("get")("VersionName", "");
		// An EngineVersion of "5.3.0" is shown as "UnrealEditor5.3.0"; without the key the text is
		// just "UnrealEditor".
		const py::object Engine = Concat(py::str("UnrealEditor"), Descriptor.attr("get")("EngineVersion", ""));
		const py::object Developer = Descriptor.attr("get")("CreatedBy", "");

		py::print(Version);

		py::object Message = Concat(py::str("版本号 ："), Version);
		Message = Concat(Concat(Message, py::str("\nUE版本：")), Engine);
		Message = Concat(Concat(Message, py::str("\n开发者 ：")), Developer);

		const py::object UnrealModule = Unreal();
		UnrealModule.attr("EditorDialog").attr("show_message")(
			py::arg("title") = "青石鹤info",
			py::arg("message") = Message,
			py::arg("message_type") = UnrealModule.attr("AppMsgType").attr("OK"),
			py::arg("message_category") = UnrealModule.attr("AppMsgCategory").attr("INFO"));
	}

	/** Loads an editor utility widget asset and spawns it in a tab; returns the spawn's result. */
	py::object SpawnWidgetTab(const char* AssetPath, const char* SpawnFunction)
	{
		const py::object UnrealModule = Unreal();
		const py::object Asset = UnrealModule.attr("EditorAssetLibrary").attr("load_asset")(AssetPath);
		if (Asset.is_none())
		{
			UnrealModule.attr("log_error")(std::string("Failed to load EditorUtilityWidget at path: ") + AssetPath);
			// A null object, unlike None, means that loading failed and has been logged. Callers
			// test for it first, so that one failure is not reported twice.
			return py::object();
		}
		// SpawnFunction selects the result's shape: spawn_and_register_tab gives the widget, while
		// spawn_and_register_tab_and_get_id gives a pair whose second value is the tab id.
		return UnrealModule.attr("EditorUtilitySubsystem")().attr(SpawnFunction)(Asset);
	}

	// Expects a real Python object, possibly None for a failed spawn. The null object from a
	// failed load must be filtered out before this call.
	void ReportSpawnedWidget(const py::object& Widget)
	{
		const py::object UnrealModule = Unreal();
		if (Widget.is_none())
		{
			UnrealModule.attr("log_error")("Failed to spawn EditorUtilityWidget");
		}
		else
		{
			UnrealModule.attr("log")("EditorUtilityWidget opened successfully!");
		}
	}

	void ZelPlugingHelp()
	{
		const py::object Widget = SpawnWidgetTab("/zelToolsUe/UI/zelPlugingHelp", "spawn_and_register_tab");
		if (Widget)
		{
			ReportSpawnedWidget(Widget);
		}
	}

	// Spawns through the variant that also returns the tab id, and stores that id on the module,
	// where Python code can read it.
	void OpenCreateSetDirDialog()
	{
		const py::object Spawned = SpawnWidgetTab("/zelToolsUe/UI/CreateProjectDir", "spawn_and_register_tab_and_get_id");
		if (!Spawned)
		{
			return;
		}
		// Unpack exactly two values the way the interpreter does, raising its own error otherwise.
		const py::tuple Pair = py::reinterpret_steal<py::tuple>(PySequence_Tuple(Spawned.ptr()));
		// A null tuple means the result was not iterable, and the interpreter has already set the
		// TypeError that is thrown here.
		if (!Pair)
		{
			throw py::error_already_set();
		}
		// The size is checked before indexing. A one-element result gives "not enough values to
		// unpack (expected 2, got 1)"; the other message has no placeholder and ignores the extra
		// argument.
		if (Pair.size() != 2)
		{
			PyErr_Format(PyExc_ValueError,
				Pair.size() < 2 ? "not enough values to unpack (expected 2, got %zd)" : "too many values to unpack (expected 2)",
				static_cast<Py_ssize_t>(Pair.size()));
			throw py::error_already_set();
		}
		// The id is stored before the report, so tab_id is updated even when the widget itself is
		// None.
		py::module_::import("zelEditor_def").attr("tab_id") = Pair[1];
		ReportSpawnedWidget(Pair[0]);
	}

	/** Creates the standard content folders of one asset under its kind folder, parents first. */
	void CreateAssetDirTree(const char* KindFolder, const py::object& TargetDirName, bool bWithKeyLight)
	{
		// For "/Game/Assets/Env" and "Tree" the base is "/Game/Assets/Env/Tree". A TargetDirName
		// that is not text raises TypeError here, before any folder is made.
		const py::object Base = Concat(py::str(std::string(KindFolder) + "/"), TargetDirName);
		// The order is part of the contract: each folder comes after its parent. The Lookdev entry
		// must therefore stay ahead of the leaves below, as "/Lookdev/Materials" stays ahead of
		// its Instance folder.
		std::vector<py::object> Folders = {py::str("/Game/Assets"), py::str(KindFolder), Base, Concat(Base, py::str("/Lookdev"))};
		if (bWithKeyLight)
		{
			Folders.push_back(Concat(Base, py::str("/KeyLight")));
		}
		// These seven follow the four or five entries above, so a tree has 12 folders with
		// KeyLight and 11 without.
		for (const char* Leaf : {"/Lookdev/Map", "/Lookdev/Materials", "/Lookdev/Materials/Instance", "/Lookdev/Meshes",
				 "/Lookdev/Textures", "/Lookdev/Others", "/Lookdev/BP"})
		{
			Folders.push_back(Concat(Base, py::str(Leaf)));
		}

		const py::object AssetLibrary = Unreal().attr("EditorAssetLibrary");
		for (const py::object& Folder : Folders)
		{
			// Existing folders are skipped, so running the command again for the same asset adds
			// only what is missing.
			if (!AssetLibrary.attr("does_directory_exist")(Folder).cast<bool>())
			{
				AssetLibrary.attr("make_directory")(Folder);
			}
		}
	}

	/** The updater's run context as `_UpdaterRun`, its progress display and its cancellation error `Cancelled`. */
	void BindUpdaterRun(py::module_& Module)
	{
		using namespace ZelUpdater;
		// The exception type must exist before the bindings below hand it out. The new reference
		// stays in the CancelledType() slot for the C++ code to use.
		CancelledType() = PyErr_NewException("zelEditor_def.Cancelled", PyExc_Exception, nullptr);
		if (!CancelledType())
		{
			throw py::error_already_set();
		}
		// Setting the attribute takes a reference of its own, so the module and the C++ slot each
		// hold one. The Cancelled property of a run returns this same type, so an except clause
		// may name either.
		Module.attr("Cancelled") = py::handle(CancelledType());

		// In a with block __enter__ returns the display itself, and __exit__ closes it and returns
		// None, so an exception raised inside the block carries on to the caller.
		py::class_<FProgress>(Module, "_UpdaterProgress", "The updater's progress display over the editor's slow task.")
			.def("__enter__", [](const py::object& Self) { return Self; })
			.def("__exit__", [](FProgress& Self, const py::args&) { Self.Close(); return py::none(); })
			.def("_close", &FProgress::Close)
			.def("step", py::overload_cast<const py::object&, const py::object&>(&FProgress::Step), py::arg("work") = 0.0, py::arg("desc") = "")
			.def("cancelled", &FProgress::Cancelled)
			.def_property_readonly("_total", &FProgress::GetTotal)
			.def_property_readonly("_done", &FProgress::GetDone)
			.def_property_readonly("_task", &FProgress::GetTask);

		// Builds a getter from a pointer to a text field of FSettings. The inner lambda captures
		// the pointer by value, since the getter outlives this call, and returns a py::str by
		// value, not a reference into the run.
		const auto Setting = [](py::str FSettings::*Member) { return [Member](const FUpdaterRun& Run) { return Run.GetSettings().*Member; }; };
		// Operations that need no settings are bound through lambdas that ignore the run and call
		// free functions; the others bind member functions. Python callers see one object either
		// way. Constructing a run passes it this module, imported by name.
		py::class_<FUpdaterRun>(Module, "_UpdaterRun", "One run of the self-updater: its settings and the operations that share them.")
			.def(py::init([]() { return FUpdaterRun(py::module_::import("zelEditor_def")); }))
			.def_property_readonly("HOST", Setting(&FSettings::Host))
			.def_property_readonly("OWNER", Setting(&FSettings::Owner))
			.def_property_readonly("REPO", Setting(&FSettings::Repo))
			.def_property_readonly("API", Setting(&FSettings::Api))
			.def_property_readonly("TOKEN", Setting(&FSettings::Token))
			.def_property_readonly("ASSET_NAME", Setting(&FSettings::AssetName))
			.def_property_readonly("VERSION_KEY", Setting(&FSettings::VersionKey))
			.def_property_readonly("SSL_VERIFY", [](const FUpdaterRun& Run) { return Run.GetSettings().bSslVerify; })
			.def_property_readonly("RETRY", [](const FUpdaterRun& Run) { return Run.GetSettings().Retry; })
			.def_property_readonly("RESTART_WAIT", [](const FUpdaterRun& Run) { return Run.GetSettings().RestartWait; })
			.def_property_readonly("Cancelled", [](const FUpdaterRun&) { return py::handle(CancelledType()); })
			.def("unlock", [](const FUpdaterRun&, const py::object& Path) { Unlock(Path); }, py::arg("path"))
			.def("rm_tree", [](const FUpdaterRun&, const py::object& Path) { RmTree(Path); }, py::arg("path"))
			.def("rm_file", [](const FUpdaterRun&, const py::object& Path) { RmFile(Path); }, py::arg("path"))
			.def("log", [](const FUpdaterRun&, const py::object& Message) { Log(Message); }, py::arg("msg"))
			.def("log_err", [](const FUpdaterRun&, const py::object& Message) { LogErr(Message); }, py::arg("msg"))
			.def("can_use_dialog", [](const FUpdaterRun&) { return CanUseDialog(); })
			.def("Progress", [](const FUpdaterRun&, const py::object& Desc, const py::object& Total, bool bCanCancel, const py::object& Delay)
				{ return FProgress(Desc, Total, bCanCancel, Delay); },
				py::arg("desc"), py::arg("total") = 0.0, py::arg("can_cancel") = false, py::arg("delay") = 0.25)
			.def("alert", [](const FUpdaterRun&, const py::object& Message, bool bError) { return Alert(Message, bError); }, py::arg("msg"), py::arg("error") = false)
			.def("confirm", [](const FUpdaterRun&, const py::object& Message) { return Confirm(Message); }, py::arg("msg"))
			.def("has_ext", [](const FUpdaterRun&, const py::object& Directory, const py::object& Ext) { return HasExt(Directory, Ext); }, py::arg("directory"), py::arg("ext"))
			.def("plugin_root", &FUpdaterRun::PluginRoot)
			.def("work_dir", [](const FUpdaterRun&, const py::object& Root) { return WorkDir(Root); }, py::arg("root"))
			.def("uplugin_file", [](const FUpdaterRun&, const py::object& Root) { return UpluginFile(Root); }, py::arg("root"))
			.def("version_of", &FUpdaterRun::VersionOf, py::arg("root"))
			.def("vkey", [](const FUpdaterRun&, const py::object& Version) { return VKey(Version); }, py::arg("version"))
			.def("http_ssl", &FUpdaterRun::HttpSsl)
			.def("http_request", &FUpdaterRun::HttpRequest, py::arg("url"))
			.def("api_get", &FUpdaterRun::ApiGet, py::arg("path"), py::arg("timeout") = 120)
			.def("latest_release", &FUpdaterRun::LatestRelease)
			.def("engine_key", [](const FUpdaterRun&) { return EngineKey(); })
			.def("has_engine", [](const FUpdaterRun&, const py::object& Name, const py::object& Key) { return HasEngine(Name, Key); }, py::arg("name"), py::arg("key"))
			.def("pick_asset", &FUpdaterRun::PickAsset, py::arg("release"), py::arg("tag"))
			.def("asset_size", [](const FUpdaterRun&, const py::object& Size) { return AssetSize(Size); }, py::arg("size"))
			.def("download", &FUpdaterRun::Download, py::arg("url"), py::arg("dest"), py::arg("what") = "下载发布包", py::arg("size") = py::none())
			.def("zip_uplugin", &FUpdaterRun::ZipUplugin, py::arg("zip_path"))
			.def("engine_mismatch", [](const FUpdaterRun&, const py::object& Info) { return EngineMismatch(Info); }, py::arg("info"))
			.def("extract_zip", &FUpdaterRun::ExtractZip, py::arg("zip_path"), py::arg("dest"))
			.def("check_package", [](const FUpdaterRun&, const py::object& PackageDir) { CheckPackage(PackageDir); }, py::arg("pkg_dir"));
	}

	void ModuleBody(py::module_& Module)
	{
		// These attributes are what ModuleGlobal looks up: unreal, json and os are needed by the
		// commands here. An import that fails raises and ends the module's loading.
		for (const char* Name : {"unreal", "subprocess", "json", "os", "shutil", "stat", "re", "sys", "ssl", "time", "zipfile"})
		{
			Module.attr(Name) = py::module_::import(Name);
		}
		// Importing urllib alone need not load its request submodule. This import loads it and
		// attaches it to the package, so urllib.request works through the global set next.
		py::module_::import("urllib.request");
		// Importing a dotted name here returns the submodule, so the package is imported
		// separately to bind urllib itself.
		Module.attr("urllib") = py::module_::import("urllib");

		Module.def("_load_json_any", &LoadJsonAny, py::arg("data"),
			"Decodes one JSON document from bytes (UTF-16 with byte-order mark, otherwise UTF-8 with optional BOM).");
		Module.def("_load_json_file", &LoadJsonFile, py::arg("path"),
			"Reads a file as raw bytes and decodes it with _load_json_any.");

		Module.def("ZhOnOff", &ZhOnOff, "Switches the editor's UI language between English and simplified Chinese.");
		Module.def("ReStartProject", &ReStartProject, "Saves on request, opens the project again and quits this editor.");
		Module.def("zelUeVersionInfo", &ZelUeVersionInfo, "Shows the plug-in's version, engine version and developer.");
		Module.def("zelPlugingHelp", &ZelPlugingHelp, "Opens the plug-in's help widget in an editor tab.");
		Module.def("openCreateSetDirDialog", &OpenCreateSetDirDialog, "Opens the folder-creation widget and keeps its tab id in tab_id.");
		// The environment tree is the only one that asks for the KeyLight folder; props and
		// characters pass false.
		Module.def("CreateEnvDirPath", [](const py::object& TargetDirName) { CreateAssetDirTree("/Game/Assets/Env", TargetDirName, true); },
			py::arg("TargetDirName"), "Creates the content folders of an environment asset under /Game/Assets/Env.");
		Module.def("CreateProDirPath", [](const py::object& TargetDirName) { CreateAssetDirTree("/Game/Assets/Pro", TargetDirName, false); },
			py::arg("TargetDirName"), "Creates the content folders of a prop asset under /Game/Assets/Pro.");
		Module.def("CreateChrDirPath", [](const py::object& TargetDirName) { CreateAssetDirTree("/Game/Assets/Chr", TargetDirName, false); },
			py::arg("TargetDirName"), "Creates the content folders of a character asset under /Game/Assets/Chr.");

		BindUpdaterRun(Module);
	}
}

// The name must stay equal to the one imported in ModuleGlobal and in the updater's constructor,
// or those lookups would fail.
ZEL_PYTHON_MODULE(zelEditor_def, ModuleBody)
