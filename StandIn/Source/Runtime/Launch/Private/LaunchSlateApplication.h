// The engine loop's part in the Slate application's life: made at start-up, ticked each frame, shut down at exit.
#pragma once

namespace LaunchSlateApplication
{
	/** Makes the Slate application (before the engine and plug-in modules load, as the editor does). */
	void Initialize();

	/** Advances the Slate application by one frame (destroys windows whose closing was requested). */
	void Tick();

	/** Destroys every window and the Slate application. */
	void Shutdown();
}
