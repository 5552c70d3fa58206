// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The Win32 process walk, written over an API object so that it runs against the real psapi and
// kernel32 functions (ZelProcessImagesWin32.cpp) and against a table of processes in tests.
// TApi provides FDword, FHandle, FChar and Enumerate, Open, QueryImagePath and Close with the
// signatures of EnumProcesses, OpenProcess, QueryFullProcessImageNameW and CloseHandle.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ZelNative
{
	inline constexpr std::size_t ProcessIdArrayLength = 8192;
	inline constexpr std::uint32_t ProcessQueryLimitedInformation = 0x1000;
	inline constexpr std::uint32_t ImagePathBufferLength = 32768;

	/** Closes an opened process handle exactly once, however the scope is left. */
	template <typename TApi>
	class TProcessHandleCloser
	{
	public:
		TProcessHandleCloser(TApi& InApi, typename TApi::FHandle InHandle) : Api(InApi), Handle(InHandle) {}
		~TProcessHandleCloser() { Api.Close(Handle); }
		TProcessHandleCloser(const TProcessHandleCloser&) = delete;
		TProcessHandleCloser& operator=(const TProcessHandleCloser&) = delete;

	private:
		TApi& Api;
		typename TApi::FHandle Handle;
	};

	/**
	 * One enumeration into an array of 8192 ids; then, per id in Windows' order until Visitor
	 * returns true: skip id 0, open with PROCESS_QUERY_LIMITED_INFORMATION, query the image path
	 * (Win32 form) into a zero-filled buffer of 32768 characters, close. False when the
	 * enumeration failed.
	 */
	template <typename TApi, typename TVisitor>
	bool WalkProcessImages(TApi& Api, TVisitor&& Visitor)
	{
		using FDword = typename TApi::FDword;
		using FChar = typename TApi::FChar;

		std::vector<FDword> Ids(ProcessIdArrayLength, 0);
		FDword BytesFilled = 0;
		if (!Api.Enumerate(Ids.data(), static_cast<FDword>(Ids.size() * sizeof(FDword)), &BytesFilled))
		{
			return false;
		}
		const std::size_t Count = std::min<std::size_t>(BytesFilled / sizeof(FDword), Ids.size());

		std::vector<FChar> Buffer(ImagePathBufferLength);
		for (std::size_t Index = 0; Index < Count; ++Index)
		{
			const FDword Id = Ids[Index];
			if (Id == 0)
			{
				continue;
			}
			const typename TApi::FHandle Handle = Api.Open(ProcessQueryLimitedInformation, false, Id);
			if (!Handle)
			{
				continue;
			}
			TProcessHandleCloser<TApi> Closer(Api, Handle);

			std::fill(Buffer.begin(), Buffer.end(), FChar(0));
			FDword Size = ImagePathBufferLength;
			if (!Api.QueryImagePath(Handle, 0, Buffer.data(), &Size))
			{
				continue;
			}
			if (Visitor(std::basic_string<FChar>(Buffer.data())))
			{
				return true;
			}
		}
		return true;
	}
}
