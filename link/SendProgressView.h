#pragma once
// What the transport needs of the progress window. The window implements it; headless tests
// record the calls.
class SendProgressView
{
public:
    virtual ~SendProgressView() = default;
    virtual bool isShowing() const = 0;
    // Show the window with the Sending text in green and OK disabled.
    virtual void showSending() = 0;
    virtual void setProgress(int percent) = 0;
    // The AnswerError text in red and the advice panel.
    virtual void showAnswerError() = 0;
    // The sequence has ended, whether it succeeded or not.
    virtual void WM_SENDDONE() = 0;
};
