// The in-memory log: every line the engine logs, with its category and verbosity.
#include "AutomationAreas.h"

#include "CoreGlobals.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"

#include <mutex>
#include <vector>

namespace py = pybind11;

namespace UeAutomation
{
	namespace
	{
		// Keeps engine log output in memory and hands copies to Python. AttachLogCapture hooks a
		// single device into GLog, which appends to a list under a mutex because lines may arrive
		// from several threads. A mark is just the number of lines held so far, so clearing the
		// list starts the numbering again from 0.
		struct FCapturedLine
		{
			FString Category;
			FString Verbosity;
			FString Text;
		};

		class FAutomationLogDevice : public FOutputDevice
		{
		public:
			virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
			{
				// Removes the flag bits, leaving the plain level that ToString can name.
				const ELogVerbosity::Type Level = ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask);
				std::lock_guard<std::mutex> Lock(Mutex);
				Lines.push_back({ Category.ToString(), FString(ToString(Level)), FString(V ? V : TEXT("")) });
			}

			virtual bool CanBeUsedOnAnyThread() const override { return true; }

			// Returns a copy, so the lock is not held while Python objects are built. With 5 lines
			// held, 3 gives the last two and 5 or more gives none.
			std::vector<FCapturedLine> Since(size_t InIndex)
			{
				std::lock_guard<std::mutex> Lock(Mutex);
				if (InIndex >= Lines.size())
				{
					return {};
				}
				return std::vector<FCapturedLine>(Lines.begin() + InIndex, Lines.end());
			}

			size_t Mark()
			{
				std::lock_guard<std::mutex> Lock(Mutex);
				return Lines.size();
			}

			void Clear()
			{
				std::lock_guard<std::mutex> Lock(Mutex);
				Lines.clear();
			}

		private:
			std::mutex Mutex;
			std::vector<FCapturedLine> Lines;
		};

		FAutomationLogDevice& GetLogDevice()
		{
			// Never deleted, so the pointer held by GLog stays valid through shutdown.
			static FAutomationLogDevice* Device = new FAutomationLogDevice();
			return *Device;
		}

		py::list LogLines(long long Since)
		{
			if (Since < 0)
			{
				throw py::value_error("log_lines: since must be 0 or a mark from log_mark(), got " + std::to_string(Since));
			}
			py::list Result;
			for (const FCapturedLine& Line : GetLogDevice().Since(size_t(Since)))
			{
				Result.append(py::make_tuple(ToPy(Line.Category), ToPy(Line.Verbosity), ToPy(Line.Text)));
			}
			return Result;
		}
	}

	void AttachLogCapture()
	{
		// Calling this again does not add the device twice, which would record each line twice.
		static bool bAttached = false;
		if (!bAttached)
		{
			GLog->AddOutputDevice(&GetLogDevice());
			bAttached = true;
		}
	}

	void RegisterLog(py::module_& Module)
	{
		AddResetStep([]() { GetLogDevice().Clear(); });

		Module.def("log_lines", &LogLines, py::arg("since") = 0,
			"log_lines(since: int = 0) -> list[tuple[str, str, str]]\n"
			"The engine log lines captured since boot (or since a log_mark()), as (category, verbosity, text).");
		Module.def("log_mark", []() { return GetLogDevice().Mark(); },
			"log_mark() -> int\nThe index the next log line will have; pass it to log_lines(since=...).");
		Module.def("clear_log", []() { GetLogDevice().Clear(); },
			"clear_log() -> None\nForgets the captured log lines (marks taken before are void).");
	}
}
