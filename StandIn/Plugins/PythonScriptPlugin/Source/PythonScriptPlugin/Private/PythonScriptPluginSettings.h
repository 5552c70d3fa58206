#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/DeveloperSettings.h"
#include "PythonScriptPluginSettings.generated.h"

/** Type hinting mode used when generating the Python stub and docstrings. */
UENUM()
enum class ETypeHintingMode : uint8
{
	/** Turn off type hinting. */
	Off,
	/** Type hints (PEP 484) tuned for the best experience with an IDE auto-completion: exact input types, no type coercions, reflected objects assumed never None. */
	AutoCompletion,
	/** Type hints for static type checking, as close as possible to the types really accepted, including coercions and possibly-None objects. */
	TypeChecker,
};

/**
 * Configure the Python plug-in.
 */
UCLASS(config=Engine, DefaultConfig)
class UPythonScriptPluginSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	UPythonScriptPluginSettings();

	/** Array of Python scripts to run at start-up (run before the first Tick after the Engine has initialized). */
	UPROPERTY(config, EditAnywhere, Category=Python, meta=(ConfigRestartRequired=true, MultiLine=true))
	TArray<FString> StartupScripts;

	/** Array of additional paths to add to the Python system paths. */
	UPROPERTY(config, EditAnywhere, Category=Python, meta=(ConfigRestartRequired=true, RelativePath))
	TArray<FString> AdditionalPaths;

	/** Should the embedded interpreter be run in isolation mode. In isolation, the standard PYTHON* environment variables (PYTHONPATH, PYTHONHOME, etc), the script's directory and the user's site-packages directory are ignored by the interpreter. */
	UPROPERTY(config, EditAnywhere, Category=Python, AdvancedDisplay, meta=(ConfigRestartRequired=true))
	bool bIsolateInterpreterEnvironment = true;

	/** Should Developer Mode be enabled on the Python interpreter *for all users of the project* (will also enable extra warnings (e.g., for deprecated code), and enable stub code generation for use with external IDEs). */
	UPROPERTY(config, EditAnywhere, Category=Python, AdvancedDisplay, meta=(ConfigRestartRequired=true, DisplayName="Developer Mode (all users)"))
	bool bDeveloperMode = false;

	/** Should remote Python execution be enabled? */
	UPROPERTY(config, EditAnywhere, Category=PythonRemoteExecution, meta=(DisplayName="Enable Remote Execution?"))
	bool bRemoteExecution = false;

	/** The multicast group endpoint (in the form of IP_ADDRESS:PORT_NUMBER) that the UDP multicast socket should join */
	UPROPERTY(config, EditAnywhere, Category=PythonRemoteExecution, AdvancedDisplay, meta=(DisplayName="Multicast Group Endpoint", EditCondition="bRemoteExecution"))
	FString RemoteExecutionMulticastGroupEndpoint = TEXT("239.0.0.1:6766");

	/** The adapter address that the UDP multicast socket should bind to, or 0.0.0.0 to bind to all adapters */
	UPROPERTY(config, EditAnywhere, Category=PythonRemoteExecution, AdvancedDisplay, meta=(DisplayName="Multicast Bind Address", EditCondition="bRemoteExecution"))
	FString RemoteExecutionMulticastBindAddress = TEXT("127.0.0.1");

	/** Size of the send buffer for the remote endpoint connection */
	UPROPERTY(config, EditAnywhere, Category=PythonRemoteExecution, AdvancedDisplay, meta=(DisplayName="Send Buffer Size", Units="Bytes", EditCondition="bRemoteExecution"))
	int32 RemoteExecutionSendBufferSizeBytes = 2 * 1024 * 1024;

	/** Size of the receive buffer for the remote endpoint connection */
	UPROPERTY(config, EditAnywhere, Category=PythonRemoteExecution, AdvancedDisplay, meta=(DisplayName="Receive Buffer Size", Units="Bytes", EditCondition="bRemoteExecution"))
	int32 RemoteExecutionReceiveBufferSizeBytes = 2 * 1024 * 1024;

	/** The TTL that the UDP multicast socket should use (0 is limited to the local host, 1 is limited to the local subnet) */
	UPROPERTY(config, EditAnywhere, Category=PythonRemoteExecution, AdvancedDisplay, meta=(DisplayName="Multicast Time-To-Live", EditCondition="bRemoteExecution"))
	uint8 RemoteExecutionMulticastTtl = 0;
};

/**
 * Configure the Python plug-in for the current user.
 */
UCLASS(config=EditorPerProjectUserSettings)
class UPythonScriptPluginUserSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	UPythonScriptPluginUserSettings();

	/** Should Developer Mode be enabled on the Python interpreter (will also enable extra warnings (e.g., for deprecated code), and enable stub code generation for use with external IDEs). */
	UPROPERTY(config, EditAnywhere, Category=Python, meta=(ConfigRestartRequired=true, DisplayName="Developer Mode"))
	bool bDeveloperMode = false;

	/** Type hinting mode used by the Python stub generator and the docstrings. */
	UPROPERTY(config, EditAnywhere, Category=Python, meta=(EditCondition="bDeveloperMode", ConfigRestartRequired=true))
	ETypeHintingMode TypeHintingMode = ETypeHintingMode::AutoCompletion;

	/** Should Python scripts be available in the Content Browser? */
	UPROPERTY(config, EditAnywhere, Category=Python, meta=(ConfigRestartRequired=true))
	bool bEnableContentBrowserIntegration = false;
};
