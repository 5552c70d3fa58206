// Reflected objects seen from tests: classes by path and the values of class default objects.
#include "AutomationAreas.h"

#include "Engine/DeveloperSettings.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

namespace py = pybind11;

namespace UeAutomation
{
	namespace
	{
		// Gives tests access to reflected classes through their class default objects. The Python
		// functions take an object path, resolve it with FindClassOrThrow, then read or write a
		// property as text or work with the object as developer settings. Lookups that fail become
		// Python ValueErrors that name the calling function, so the helpers take that name as a
		// parameter. The default object is shared by the whole process, so a value set here is
		// seen by later reads.
		UClass* FindClassOrThrow(const char* Function, const std::u16string& ClassPath)
		{
			// FindObject looks only among objects already in memory; it does not load a class.
			UClass* Class = FindObject<UClass>(nullptr, *ToUE(ClassPath));
			if (!Class)
			{
				throw py::value_error(std::string(Function) + ": no class '" + std::string(TCHAR_TO_UTF8(*ToUE(ClassPath))) + "'");
			}
			return Class;
		}

		FProperty* FindPropertyOrThrow(const char* Function, UClass* Class, const std::u16string& PropertyName)
		{
			FProperty* Property = FindFProperty<FProperty>(Class, *ToUE(PropertyName));
			if (!Property)
			{
				throw py::value_error(std::string(Function) + ": class '" + std::string(TCHAR_TO_UTF8(*Class->GetName()))
					+ "' has no property '" + std::string(TCHAR_TO_UTF8(*ToUE(PropertyName))) + "'");
			}
			return Property;
		}

		// The checks run from the outside in: engine booted, class found, property found. The
		// value is then exported from the property's address inside the default object.
		py::object GetDefaultValue(const std::u16string& ClassPath, const std::u16string& PropertyName)
		{
			RequireBooted("get_default_value");
			UClass* Class = FindClassOrThrow("get_default_value", ClassPath);
			FProperty* Property = FindPropertyOrThrow("get_default_value", Class, PropertyName);
			// With true the default object is created if the class has none yet.
			UObject* Default = Class->GetDefaultObject(true);
			FString Value;
			Property->ExportText_Direct(Value, Property->ContainerPtrToValuePtr<void>(Default), nullptr, Default, PPF_None);
			return ToPy(Value);
		}

		// Writes straight into the default object and keeps no copy of the old value. A test that
		// has to undo the change can read get_default_value first and set that text again.
		void SetDefaultValue(const std::u16string& ClassPath, const std::u16string& PropertyName, const std::u16string& Text)
		{
			RequireBooted("set_default_value");
			UClass* Class = FindClassOrThrow("set_default_value", ClassPath);
			FProperty* Property = FindPropertyOrThrow("set_default_value", Class, PropertyName);
			UObject* Default = Class->GetDefaultObject(true);
			// A null result means the text could not be parsed as the property's type.
			if (!Property->ImportText_Direct(*ToUE(Text), Property->ContainerPtrToValuePtr<void>(Default), Default, PPF_None))
			{
				throw py::value_error("set_default_value: '" + std::string(TCHAR_TO_UTF8(*ToUE(Text))) + "' is no value of "
					+ std::string(TCHAR_TO_UTF8(*Property->GetName())));
			}
		}

		UDeveloperSettings* GetSettingsOrThrow(const char* Function, const std::u16string& ClassPath)
		{
			UClass* Class = FindClassOrThrow(Function, ClassPath);
			// Cast gives null when the class exists but does not derive from UDeveloperSettings,
			// so that case gets its own message.
			UDeveloperSettings* Settings = Cast<UDeveloperSettings>(Class->GetDefaultObject(true));
			if (!Settings)
			{
				throw py::value_error(std::string(Function) + ": '" + std::string(TCHAR_TO_UTF8(*ToUE(ClassPath))) + "' is no UDeveloperSettings class");
			}
			return Settings;
		}

		py::tuple GetSettingsSection(const std::u16string& ClassPath)
		{
			RequireBooted("get_settings_section");
			UDeveloperSettings* Settings = GetSettingsOrThrow("get_settings_section", ClassPath);
			return py::make_tuple(ToPy(Settings->GetContainerName().ToString()), ToPy(Settings->GetCategoryName().ToString()),
				ToPy(Settings->GetSectionName().ToString()));
		}

		// The returned name belongs to the file chosen by bDefaultFile: the default config file
		// when true, the saved config file otherwise.
		py::object SaveSettings(const std::u16string& ClassPath, bool bDefaultFile)
		{
			RequireBooted("save_settings");
			UDeveloperSettings* Settings = GetSettingsOrThrow("save_settings", ClassPath);
			if (bDefaultFile)
			{
				// A failed write is a RuntimeError rather than a ValueError, since the arguments
				// themselves were valid.
				if (!Settings->TryUpdateDefaultConfigFile())
				{
					throw std::runtime_error("save_settings: could not write " + std::string(TCHAR_TO_UTF8(*Settings->GetDefaultConfigFilename())));
				}
				return ToPy(Settings->GetDefaultConfigFilename());
			}
			Settings->SaveConfig();
			return ToPy(Settings->GetSavedConfigFilename());
		}
	}

	void RegisterObjects(py::module_& Module)
	{
		Module.def("get_settings_section", &GetSettingsSection, py::arg("class_path"),
			"get_settings_section(class_path: str) -> tuple[str, str, str]\n"
			"(container, category, section) of a UDeveloperSettings class's default object.");
		Module.def("save_settings", &SaveSettings, py::arg("class_path"), py::arg("default_file") = false,
			"save_settings(class_path: str, default_file: bool = False) -> str\n"
			"SaveConfig() (or TryUpdateDefaultConfigFile() with default_file) on the settings' default object; returns the file written.");
		// Answers False for an unknown path instead of raising, and does not ask for a booted
		// engine, unlike the other functions registered here.
		Module.def("class_exists", [](const std::u16string& ClassPath) { return FindObject<UClass>(nullptr, *ToUE(ClassPath)) != nullptr; },
			py::arg("class_path"),
			"class_exists(class_path: str) -> bool\nWhether a reflected class with that object path ('/Script/Module.Name') is registered.");
		Module.def("get_default_value", &GetDefaultValue, py::arg("class_path"), py::arg("property_name"),
			"get_default_value(class_path: str, property_name: str) -> str\n"
			"A property of the class default object (created on demand) as the engine's export text.");
		Module.def("set_default_value", &SetDefaultValue, py::arg("class_path"), py::arg("property_name"), py::arg("text"),
			"set_default_value(class_path: str, property_name: str, text: str) -> None\n"
			"Imports export text into a property of the class default object.");
	}
}
