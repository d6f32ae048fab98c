/*
 * Records failed ensures by swapping the ensure handler, storing the expression when the message
 * is null or empty; destruction restores the previous handler, so catchers must nest.
 */
#include "EnsureCatcher.h"

FEnsureCatcher::FEnsureCatcher()
{
	Previous = FDebug::SetEnsureHandler([this](const TCHAR* Expression, const TCHAR* Message, const TCHAR*, int32)
	{
		Messages.Add(FString(Message != nullptr && *Message ? Message : Expression));
	});
}

FEnsureCatcher::~FEnsureCatcher()
{
	FDebug::SetEnsureHandler(Previous);
}

bool FEnsureCatcher::Contains(const TCHAR* Text) const
{
	for (const FString& Message : Messages)
	{
		if (Message.Contains(Text))
		{
			return true;
		}
	}
	return false;
}
