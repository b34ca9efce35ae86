#pragma once
// Hands the planner over to a downloaded setup program: closes both
// databases, starts the program, and records the new version as
// installed. Nothing downloaded is started unless its signature was
// verified.

#include "platform/text/CString.h"
#include "data/CProgramLauncher.h"

class ISetupVerifier {
public:
    virtual ~ISetupVerifier() = default;
    // True only when the file is the setup program that was downloaded and
    // its signature checked out.
    virtual bool IsVerified(const CString& path) const = 0;
};

class CSetupHandOver {
public:
    enum class Result {
        Started,      // the setup program runs: the planner must quit now
        NotVerified,  // nothing started; tell the user kNewerVersionOnSite
        StartFailed,  // the databases are open again; tell the user the same
    };

    static constexpr const char* kSetupFileName = "Orvanta Setup.exe";
    static constexpr const char* kNewerVersionOnSite =
        "A newer version of Orvanta is available. Please download it from the Orvanta web site.";

    // Without a verifier nothing is ever started.
    CSetupHandOver(IProgramLauncher& launcher, const ISetupVerifier* verifier);

    // The setup program's place in the install folder.
    static CString SetupPath();
    // "Version" becomes latestVersion ("%f") only once the program started.
    Result Run(float latestVersion);

private:
    IProgramLauncher& m_launcher;
    const ISetupVerifier* m_verifier;
};
