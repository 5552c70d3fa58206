// Copyright 青石鹤. All Rights Reserved.

// The two widget-tree searches of the editor UI, timed in a booted stand-in editor: one
// package-link injector tick over a Plugins browser of 1,000 cards, one GetSelectedLayerNames
// over a Layers list of 10,000 layers. Each reports its time per widget of the searched tree;
// the injector's search also reports its heap allocations per tick, counted by this program's
// global operator new, and its time as a ratio of the bare walk's measured in the same run.

#include "zelToolsUePluginTileButton.h"
#include "zelToolsUeSlateLayers.h"

#include "Containers/Ticker.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "HAL/FileManager.h"
#include "LaunchEngineLoop.h"
#include "LevelEditor.h"
#include "Layers/Layer.h"
#include "LayerViewModel.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Widgets/Views/SListView.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <unistd.h>

namespace
{
	std::atomic<int64_t> HeapAllocations{0};
}

// Every allocation of the process (the engine's libraries included) goes through these.
void* operator new(std::size_t Size)
{
	HeapAllocations.fetch_add(1, std::memory_order_relaxed);
	if (void* Memory = std::malloc(Size ? Size : 1))
	{
		return Memory;
	}
	throw std::bad_alloc();
}

void* operator new[](std::size_t Size)
{
	return operator new(Size);
}

void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
	HeapAllocations.fetch_add(1, std::memory_order_relaxed);
	return std::malloc(Size ? Size : 1);
}

void* operator new[](std::size_t Size, const std::nothrow_t& Tag) noexcept
{
	return operator new(Size, Tag);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* Memory) noexcept { std::free(Memory); }
void operator delete[](void* Memory) noexcept { std::free(Memory); }
void operator delete(void* Memory, std::size_t) noexcept { std::free(Memory); }
void operator delete[](void* Memory, std::size_t) noexcept { std::free(Memory); }
#pragma GCC diagnostic pop

namespace
{
	const int32 CardCount = 1000;
	const int32 LayerCount = 10000;

	int64 CountWidgets(SWidget& Widget)
	{
		int64 Count = 1;
		if (FChildren* Children = Widget.GetChildren())
		{
			Children->ForEachWidget([&Count](SWidget& Child) { Count += CountWidgets(Child); });
		}
		return Count;
	}

	int64 CountWidgets(const TSharedRef<SWidget>& Widget)
	{
		return CountWidgets(Widget.Get());
	}

	FString MakeCardPlugins()
	{
		const FString Folder = FPaths::ConvertRelativePathToFull(FString::Printf(TEXT("/tmp/zelToolsUeBenchCards.%d"), int32(getpid())));
		for (int32 Index = 0; Index < CardCount; ++Index)
		{
			const FString Name = FString::Printf(TEXT("BenchPlugin%04d"), Index);
			const FString Descriptor = FString::Printf(
				TEXT("{\"FileVersion\": 3, \"Version\": 1, \"VersionName\": \"1.0\", \"FriendlyName\": \"Bench Plugin %d\", ")
				TEXT("\"Description\": \"A card of the benchmark.\", \"Category\": \"Bench\", \"Modules\": []}"), Index);
			FFileHelper::SaveStringToFile(Descriptor, *(Folder / Name / Name + TEXT(".uplugin")));
		}
		return Folder;
	}

	TSharedRef<SDockTab> OpenPluginsBrowser()
	{
		return FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("PluginsEditor"))).ToSharedRef();
	}

	/** Seconds per iteration of the bare walk, measured just before the search in the same run. */
	double BareWalkSeconds = 0.0;

	/** This thread's processor time: the ratio is not skewed by other processes on a loaded machine. */
	double ThreadSeconds()
	{
		timespec Now{};
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
		return double(Now.tv_sec) + double(Now.tv_nsec) * 1e-9;
	}

	double SecondsPerIteration(const benchmark::State& State, double Seconds)
	{
		return State.iterations() > 0 ? Seconds / double(State.iterations()) : 0.0;
	}

	/** The floor under any search of the browser: a bare walk over the same tree. */
	void PluginsBrowserTreeWalk(benchmark::State& State)
	{
		const TSharedRef<SDockTab> Tab = OpenPluginsBrowser();
		int64 Widgets = 0;
		const double Start = ThreadSeconds();
		for (auto _ : State)
		{
			Widgets = CountWidgets(Tab->GetContent());
			benchmark::DoNotOptimize(Widgets);
		}
		BareWalkSeconds = SecondsPerIteration(State, ThreadSeconds() - Start);
		State.counters["widgets"] = double(Widgets);
		State.counters["per_widget"] = benchmark::Counter(double(Widgets), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	}

	/** One tick that searches the whole browser and puts the link into the plug-in's card. */
	void InjectorSearchTick(benchmark::State& State)
	{
		const TSharedRef<SDockTab> Tab = OpenPluginsBrowser();
		const int64 Widgets = CountWidgets(Tab->GetContent());
		int64 Allocations = 0;
		double Seconds = 0.0;
		for (auto _ : State)
		{
			State.PauseTiming();
			StopPackageButtonInjection();
			StartPackageButtonInjection();
			// The bare walk runs over a tree already in the caches; so does the search.
			benchmark::DoNotOptimize(CountWidgets(Tab->GetContent()));
			const int64 AllocationsBefore = HeapAllocations.load();
			const double Start = ThreadSeconds();
			State.ResumeTiming();
			FTSTicker::GetCoreTicker().Tick(1.0f);
			State.PauseTiming();
			Seconds += ThreadSeconds() - Start;
			Allocations += HeapAllocations.load() - AllocationsBefore;
			State.ResumeTiming();
		}
		const double PerTick = SecondsPerIteration(State, Seconds);
		State.counters["widgets"] = double(Widgets);
		State.counters["per_widget"] = benchmark::Counter(double(Widgets), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
		State.counters["allocs_per_tick"] = State.iterations() > 0 ? double(Allocations) / double(State.iterations()) : 0.0;
		State.counters["allocs_per_widget"] = State.iterations() > 0 ? double(Allocations) / double(State.iterations()) / double(Widgets) : 0.0;
		State.counters["x_bare_walk"] = BareWalkSeconds > 0.0 ? PerTick / BareWalkSeconds : 0.0;
	}

	long ResidentKiB()
	{
		std::ifstream Statm("/proc/self/statm");
		long Size = 0;
		long Resident = 0;
		Statm >> Size >> Resident;
		return Resident * sysconf(_SC_PAGESIZE) / 1024;
	}

	void InjectorTickAfterInjection(benchmark::State& State)
	{
		OpenPluginsBrowser();
		StopPackageButtonInjection();
		StartPackageButtonInjection();
		FTSTicker::GetCoreTicker().Tick(1.0f);
		const long Before = ResidentKiB();
		for (auto _ : State)
		{
			FTSTicker::GetCoreTicker().Tick(1.0f);
		}
		State.counters["resident_growth_KiB"] = double(ResidentKiB() - Before);
	}

	using FLayersList = SListView<TSharedPtr<FLayerViewModel>>;

	TSharedPtr<FLayersList> FindLayersList(const TSharedRef<SWidget>& Widget)
	{
		if (Widget->GetType() == FName(TEXT("SLayersListView")))
		{
			return StaticCastSharedRef<FLayersList>(Widget);
		}
		if (FChildren* Children = Widget->GetChildren())
		{
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				if (TSharedPtr<FLayersList> Found = FindLayersList(Children->GetChildAt(Index)))
				{
					return Found;
				}
			}
		}
		return nullptr;
	}

	/** Widgets visited by a pre-order search of the interactive windows that stops at the Layers list. */
	int64 CountVisitedUntilLayersList()
	{
		int64 Visited = 0;
		bool bFound = false;
		TFunction<void(SWidget&)> Visit = [&](SWidget& Widget)
		{
			if (bFound)
			{
				return;
			}
			++Visited;
			if (Widget.GetType() == FName(TEXT("SLayersListView")))
			{
				bFound = true;
				return;
			}
			if (FChildren* Children = Widget.GetChildren())
			{
				Children->ForEachWidget([&Visit](SWidget& Child) { Visit(Child); });
			}
		};
		for (const TSharedRef<SWindow>& Window : FSlateApplication::Get().GetInteractiveTopLevelWindows())
		{
			Visit(Window.Get());
		}
		return Visited;
	}

	/** Argument 0: the Layers panel alone; 1: behind the Plugins browser's cards, searched first. */
	void SelectedLayerNames(benchmark::State& State)
	{
		if (State.range(0) != 0)
		{
			OpenPluginsBrowser();
		}
		else if (const TSharedPtr<SDockTab> PluginsTab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TEXT("PluginsEditor"))))
		{
			PluginsTab->RequestCloseTab();
		}
		UWorld* World = GWorld.GetReference();
		if (!World)
		{
			World = NewObject<UWorld>(GetTransientPackage(), TEXT("Untitled"));
			World->AddToRoot();
			GWorld = World;
		}
		World->Layers.Reset();
		for (int32 Index = 0; Index < LayerCount; ++Index)
		{
			ULayer* Layer = NewObject<ULayer>(World);
			Layer->SetLayerName(FName(*FString::Printf(TEXT("Layer%05d"), Index)));
			World->Layers.Add(Layer);
		}
		const TSharedPtr<FTabManager> TabManager = FModuleManager::GetModuleChecked<FLevelEditorModule>(TEXT("LevelEditor")).GetLevelEditorTabManager();
		const TSharedRef<SDockTab> Tab = TabManager->TryInvokeTab(FTabId(LevelEditorTabIds::LevelEditorLayerBrowser)).ToSharedRef();
		const TSharedPtr<FLayersList> List = FindLayersList(Tab->GetContent());
		for (const int32 Index : {10, 5000, 9999})
		{
			List->SetItemSelection(List->GetItems()[Index], true, ESelectInfo::Direct);
		}
		const int64 Widgets = CountVisitedUntilLayersList();
		for (auto _ : State)
		{
			TArray<FName> Names = UZelSlateLayersLibrary::GetSelectedLayerNames();
			benchmark::DoNotOptimize(Names);
			if (Names.Num() != 3)
			{
				State.SkipWithError("the three selected layers were not found");
				break;
			}
		}
		State.counters["layers"] = double(LayerCount);
		State.counters["visited"] = double(Widgets);
		State.counters["per_widget"] = benchmark::Counter(double(Widgets), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	}
}

// The walk runs first: the search's ratio is taken against it.
BENCHMARK(PluginsBrowserTreeWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(InjectorSearchTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(InjectorTickAfterInjection)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectedLayerNames)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int ArgC, char** ArgV)
{
	benchmark::Initialize(&ArgC, ArgV);
	const FString Cards = MakeCardPlugins();
	const FString CommandLine = FString::Printf(TEXT("\"%s\" -PluginDir=\"%s\" -PluginDir=\"%s\" -unattended"),
		UTF8_TO_TCHAR(ZEL_BENCH_SAMPLE_PROJECT), UTF8_TO_TCHAR(ZEL_BENCH_PLUGIN_DIR), *Cards);
	if (GEngineLoop.PreInit(*CommandLine) != 0 || GEngineLoop.Init() != 0)
	{
		std::fprintf(stderr, "The stand-in editor did not boot; see the sample project's log.\n");
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	GEngineLoop.Exit();
	IFileManager::Get().DeleteDirectory(*Cards, false, true);
	benchmark::Shutdown();
	return 0;
}
