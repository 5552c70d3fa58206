// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The updater's settings for one run, taken from the installation settings, and the small
// Python helpers every updater operation uses.

#include "ZelInstallationSettings.h"

#include <pybind11/pybind11.h>

#include <string>

namespace ZelUpdater
{
	namespace py = pybind11;

	struct FSettings
	{
		py::str Host;
		py::str Owner;
		py::str Repo;
		/** "{HOST}/api/v1/repos/{OWNER}/{REPO}", made after the three above. */
		py::str Api;
		py::str Token;
		py::str AssetName;
		bool bSslVerify = true;
		py::str VersionKey;
		int Retry = 3;
		int RestartWait = 60;
	};

	inline FSettings LoadSettings(const py::object& ModuleFile)
	{
		const ZelInstallation::FSettings Installation = ZelInstallation::Load(ModuleFile);
		FSettings Settings;
		Settings.Host = py::str(Installation.Host);
		Settings.Owner = py::str(Installation.Owner);
		Settings.Repo = py::str(Installation.Repo);
		Settings.Api = py::str("{0}/api/v1/repos/{1}/{2}").format(Settings.Host, Settings.Owner, Settings.Repo);
		Settings.Token = py::str(Installation.Token);
		Settings.AssetName = py::str(Installation.AssetName);
		Settings.bSslVerify = Installation.bSslVerify;
		Settings.VersionKey = py::str(Installation.VersionKey);
		Settings.Retry = Installation.Retry;
		Settings.RestartWait = Installation.RestartWait;
		return Settings;
	}

	inline py::object Std(const char* Name)
	{
		return py::module_::import(Name);
	}

	inline py::object OsPath()
	{
		return Std("os").attr("path");
	}

	/** Raises a Python error of the given type with this text. */
	[[noreturn]] inline void Raise(PyObject* Type, const py::handle& Text)
	{
		PyErr_SetObject(Type, Text.ptr());
		throw py::error_already_set();
	}

	/** str(Value), or the empty text for None. */
	inline py::str TextOf(const py::handle& Value)
	{
		return Value.is_none() ? py::str("") : py::str(Value);
	}

	/** A member of a JSON object (None when missing), for values from the server or a descriptor. */
	inline py::object Member(const py::handle& Record, const char* Key)
	{
		return Record.attr("get")(Key);
	}

	/** Whether a Python error is an ordinary error (Exception), not KeyboardInterrupt or SystemExit. */
	inline bool IsOrdinaryError(const py::error_already_set& Error)
	{
		return Error.matches(PyExc_Exception);
	}
}
