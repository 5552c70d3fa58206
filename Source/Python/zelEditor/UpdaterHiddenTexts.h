// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Texts that no log line or message box of the updater may show (the access token), and the one
// function that takes them out of a text before it is logged or shown.

#include "UpdaterSettings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ZelUpdater
{
	/** The hidden texts of the runs that exist now. */
	inline std::vector<std::string>& HiddenTexts()
	{
		static std::vector<std::string> Texts;
		return Texts;
	}

	/** Keeps a text hidden while it (or a copy) lives. */
	class FHiddenText
	{
	public:
		explicit FHiddenText(std::string InText) : Text(std::move(InText)) { Add(); }
		FHiddenText(const FHiddenText& Other) : Text(Other.Text) { Add(); }
		FHiddenText& operator=(const FHiddenText&) = delete;
		~FHiddenText()
		{
			std::vector<std::string>& Texts = HiddenTexts();
			const auto Found = std::find(Texts.begin(), Texts.end(), Text);
			if (Found != Texts.end())
			{
				Texts.erase(Found);
			}
		}

	private:
		void Add()
		{
			if (!Text.empty())
			{
				HiddenTexts().push_back(Text);
			}
		}

		std::string Text;
	};

	/** The message as text with every hidden text, also as a repr or an address writes it, replaced by "***". */
	inline py::str WithoutHiddenTexts(const py::handle& Message)
	{
		py::str Text = py::str(Message);
		for (const std::string& Hidden : HiddenTexts())
		{
			const py::str Raw(Hidden);
			const py::str Repr = py::repr(Raw);
			const py::object Forms[] = {
				Raw,
				Repr[py::slice(1, static_cast<py::ssize_t>(py::len(Repr)) - 1, 1)],
				Std("urllib.parse").attr("quote")(Raw, py::arg("safe") = ""),
			};
			for (const py::object& Form : Forms)
			{
				if (py::len(Form) > 0)
				{
					Text = Text.attr("replace")(Form, "***");
				}
			}
		}
		return Text;
	}
}
