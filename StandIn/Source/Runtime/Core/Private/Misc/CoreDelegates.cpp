/*
 * Gives the engine's static delegates their storage; message dialogs in the editor go through
 * ModalMessageDialog when it is bound.
 */
#include "Misc/CoreDelegates.h"

FSimpleMulticastDelegate FCoreDelegates::OnPostEngineInit;
FSimpleMulticastDelegate FCoreDelegates::OnFEngineLoopInitComplete;
FSimpleMulticastDelegate FCoreDelegates::OnEnginePreExit;
FSimpleMulticastDelegate FCoreDelegates::OnPreExit;
FSimpleMulticastDelegate FCoreDelegates::OnExit;
FCoreDelegates::FOnModalMessageBox FCoreDelegates::ModalMessageDialog;
