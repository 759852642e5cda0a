#pragma once
// Saves every process-wide value on construction and puts it back on destruction, so a test
// can change any of them and leave the next test the world it found: the configuration (the
// instance in use and its values), the clock, the locale's separators, the prompter, the app
// folder and the per-user folder, the animation tables, the message texts, the send flags and
// the hardware version.
#include "core/AnimationTables.h"
#include "core/AppPaths.h"
#include "core/Clock.h"
#include "core/MessageTexts.h"
#include "core/Prompter.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/DeviceAnswers.h"

class ProcessStateGuard
{
public:
    ProcessStateGuard()
        : configInstance_(setCrossConfigInstance(nullptr)), configValues_(CrossConfig()),
          clock_(setAppClock(nullptr)), separators_(localeSeparators()),
          prompter_(setPrompter(nullptr)), appDir_(AppPaths::setAppDir(QString())),
          userDir_(AppPaths::setUserDir(QString())), numbers_(AnimationNumbers),
          params_(AnimationParams), randomIds_(RandomAnimationIDs),
          randomState_(RandomAnimationState), texts_(MessageTexts::snapshot()),
          targets_(TargetSerialList), ackReceived_(AckReceived), sendBusy_(SendBusy),
          completing_(CompletingProgram), hardwareVersion_(HardwareVersion)
    {
        // Everything stays as it was while the test runs; only the saving needed the resets.
        setCrossConfigInstance(configInstance_);
        setAppClock(clock_);
        setPrompter(prompter_);
        AppPaths::setAppDir(appDir_);
        AppPaths::setUserDir(userDir_);
    }
    ~ProcessStateGuard()
    {
        setCrossConfigInstance(nullptr);
        CrossConfig() = configValues_;
        setCrossConfigInstance(configInstance_);
        setAppClock(clock_);
        setLocaleSeparators(separators_);
        setPrompter(prompter_);
        AppPaths::setAppDir(appDir_);
        AppPaths::setUserDir(userDir_);
        AnimationNumbers = numbers_;
        AnimationParams = params_;
        RandomAnimationIDs = randomIds_;
        RandomAnimationState = randomState_;
        MessageTexts::restore(texts_);
        TargetSerialList = targets_;
        {
            std::lock_guard<std::mutex> lock(AckMutex);
            AckReceived = ackReceived_;
        }
        SendBusy = sendBusy_;
        CompletingProgram = completing_;
        HardwareVersion = hardwareVersion_;
    }
    ProcessStateGuard(const ProcessStateGuard&) = delete;
    ProcessStateGuard& operator=(const ProcessStateGuard&) = delete;

private:
    TIniCrossConfigOptions* configInstance_;
    TIniCrossConfigOptions configValues_; // of the program's own instance
    Clock* clock_;
    LocaleSeparators separators_;
    Prompter* prompter_;
    QString appDir_;
    QString userDir_;
    std::vector<std::uint8_t> numbers_, params_, randomIds_;
    std::uint8_t randomState_;
    QHash<QString, QString> texts_;
    QByteArray targets_;
    bool ackReceived_, sendBusy_, completing_;
    double hardwareVersion_;
};
