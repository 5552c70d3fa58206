/*
 * Defines the storage of the two shared application pointers, both null at first, and the
 * defaulted constructor and destructor.
 */
#include "Application/SlateApplicationBase.h"

#include "GenericPlatform/GenericApplication.h"
#include "Rendering/SlateRenderer.h"

TSharedPtr<FSlateApplicationBase> FSlateApplicationBase::CurrentBaseApplication;
TSharedPtr<GenericApplication> FSlateApplicationBase::PlatformApplication;

FSlateApplicationBase::FSlateApplicationBase() = default;

FSlateApplicationBase::~FSlateApplicationBase() = default;
