// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The updater's settings for one run, taken from the installation settings, and the small
// Python helpers every updater operation uses.

#include "ZelInstallationSettings.h"

#include <pybind11/pybind11.h>

#include <string>
#include <type_traits>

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
		/** Trimmed of surrounding blanks; never sent when it holds a control character. */
		py::str Token;
		bool bTokenRefused = false;
		py::str AssetName;
		bool bSslVerify = true;
		py::str VersionKey;
		int Retry = 3;
		int RestartWait = 60;
	};

	/** Whether a text holds a character of the C0 or C1 control ranges (or DEL). */
	inline bool HasControlCharacter(const py::str& Text)
	{
		const Py_ssize_t Length = PyUnicode_GetLength(Text.ptr());
		for (Py_ssize_t Index = 0; Index < Length; ++Index)
		{
			const Py_UCS4 Code = PyUnicode_ReadChar(Text.ptr(), Index);
			if (Code < 0x20 || (Code >= 0x7F && Code <= 0x9F))
			{
				return true;
			}
		}
		return false;
	}

	inline FSettings LoadSettings(const py::object& ModuleFile)
	{
		const ZelInstallation::FSettings Installation = ZelInstallation::Load(ModuleFile);
		FSettings Settings;
		Settings.Host = py::str(Installation.Host);
		Settings.Owner = py::str(Installation.Owner);
		Settings.Repo = py::str(Installation.Repo);
		Settings.Api = py::str("{0}/api/v1/repos/{1}/{2}").format(Settings.Host, Settings.Owner, Settings.Repo);
		Settings.Token = py::str(Installation.Token).attr("strip")();
		Settings.bTokenRefused = HasControlCharacter(Settings.Token);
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

	/**
	 * Runs Body and closes Resource (a file, response or archive) on every path: an error of closing
	 * after Body succeeded reaches the caller, one while Body's own error leaves is dropped.
	 */
	template <typename TBody>
	decltype(auto) WithClosing(const py::object& Resource, TBody&& Body)
	{
		struct FCloseOnError
		{
			const py::object& Resource;
			bool bArmed = true;
			~FCloseOnError()
			{
				if (bArmed)
				{
					try
					{
						Resource.attr("close")();
					}
					catch (...)
					{
					}
				}
			}
		} Guard{Resource};
		if constexpr (std::is_void_v<decltype(Body())>)
		{
			Body();
			Guard.bArmed = false;
			Resource.attr("close")();
		}
		else
		{
			auto Result = Body();
			Guard.bArmed = false;
			Resource.attr("close")();
			return Result;
		}
	}

	/** Whether a Python error is an ordinary error (Exception), not KeyboardInterrupt or SystemExit. */
	inline bool IsOrdinaryError(const py::error_already_set& Error)
	{
		return Error.matches(PyExc_Exception);
	}
}
