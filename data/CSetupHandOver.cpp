/*
 * Hands control to the setup program in the install folder. It refuses unless the verifier accepts
 * the file. It then closes both database connections, starts the program through the launcher and
 * records the new version in the registry. If the start fails, the connections that were open are
 * reopened on their former paths.
 */
#include "data/CSetupHandOver.h"

#include "platform/files/CPaths.h"
#include "data/DatabaseRoutines.h"
#include "data/RegistryRoutines.h"

#include <filesystem>
#include <string>

CSetupHandOver::CSetupHandOver(IProgramLauncher& launcher, const ISetupVerifier* verifier)
    : m_launcher(launcher), m_verifier(verifier)
{
}

CString CSetupHandOver::SetupPath()
{
    return paths::Join(GetInstallPath(), kSetupFileName);
}

CSetupHandOver::Result CSetupHandOver::Run(float latestVersion)
{
    CString setup = SetupPath();
    // A null verifier counts as a refusal, and nothing is closed or started.
    if (!m_verifier || !m_verifier->IsVerified(setup))
        return Result::NotVerified;
    // A verified setup program is made runnable for the user alone.
    std::error_code error;
    // The error-code overload keeps a permissions failure from throwing; the start is still tried.
    std::filesystem::permissions(setup.ToUtf8(), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add, error);

    CDbConnection* connections[] = {&g_MainConnection, &g_AccountsConnection};
    std::string openPaths[2];
    // Paths are saved before closing, so only connections that were open get reopened.
    for (int i = 0; i < 2; ++i) {
        if (connections[i]->IsOpen())
            openPaths[i] = connections[i]->Path();
        connections[i]->Close();
    }
    if (!m_launcher.Start(setup)) {
        // The planner goes on, so it needs its databases back.
        for (int i = 0; i < 2; ++i) {
            if (openPaths[i].empty())
                continue;
            try {
                // A failed reopen is ignored, and the result stays StartFailed.
                connections[i]->Open(openPaths[i]);
            } catch (const CDbError&) {
            }
        }
        return Result::StartFailed;
    }
    // "%f" writes six decimals, so 2.5 is stored as "2.500000".
    RegWriteString(kProgramKey, "Version", CString::Formatted("%f", latestVersion));
    return Result::Started;
}
