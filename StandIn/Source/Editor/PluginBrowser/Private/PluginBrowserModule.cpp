#include "IPluginBrowser.h"

#include "SPluginBrowser.h"

class FPluginBrowserModule : public IPluginBrowser
{
public:
	virtual void StartupModule() override
	{
	}

	virtual void ShutdownModule() override
	{
	}

	virtual TSharedRef<SWidget> CreatePluginBrowser() override
	{
		return SNew(SPluginBrowser);
	}
};

IMPLEMENT_MODULE(FPluginBrowserModule, PluginBrowser);
