/*
 * Answers the save prompt through a replaceable function and holds the prompt records; with no
 * function set the answer is Cancel, so nothing is saved.
 */
#include "SavePackagesPrompt.h"

FSavePackagesPrompt::FAnswerFunction& FSavePackagesPrompt::GetAnswerer()
{
	static FAnswerFunction Answerer;
	return Answerer;
}

TArray<FSavePackagesPrompt::FRecord>& FSavePackagesPrompt::GetRecords()
{
	static TArray<FRecord> Records;
	return Records;
}

ESavePackagesPromptChoice FSavePackagesPrompt::Ask(const TArray<UPackage*>& DirtyPackages)
{
	const FAnswerFunction& Answerer = GetAnswerer();
	return Answerer ? Answerer(DirtyPackages) : ESavePackagesPromptChoice::Cancel;
}
