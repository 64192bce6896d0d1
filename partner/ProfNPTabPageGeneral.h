// CProfNPTabPageGeneral: the General page (dialog 135) of a network profile (kind 102).// The built-in
// routines and network programs carry item data 10, point-to-point exits added to the network program
// list 20. The routine chosen decides whether the input fields and the network program apply.
#pragma once

#include "partner/ProfTabPageGeneral.h"

class CProfNPTabPageGeneral : public CProfTabPageGeneral {
    DECLARE_DYNCREATE(CProfNPTabPageGeneral)

public:
    static constexpr UINT kDialogId = 135;
    enum Control {
        kNetworkIDEdit = 2185,
        kScriptNameEdit = 1664,
        kNetworkNameEdit = 2188,
        kCommRoutineList = 2190,
        kNetworkProgramList = 1289,
        kNetworkParametersEdit = 1202,
        kInputFileEdit = 1204,
        kInputRecordLengthEdit = 1206,
        kTransDataQueueEdit = 1208,
        kTransRecLengthEdit = 1209,
        kTimeZoneList = 1211,
        kSystemTypeList = 1218,
        kSystemLevelEdit = 1220,
        kNetworkSequenceEdit = 1226,
        kOutputFileEdit = 1224,
        kMsgHandlerList = 1228,
        kMsgTextHeaderEdit = 1230,
        kAcksFileEdit = 1222,
        kDialConnectEdit = 1214,
        kDescriptionEdit = 1047,
        kKeyMarker = 2184
    };
    static const ProfPageForm kForm;

    CProfNPTabPageGeneral();

    void OnRoutineChosen();

protected:
    BOOL SetUpPage() override;
    void BindPage() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL FillOwnList(int controlId) override;

private:
    // The network parameters, input file and input record length, cleared and disabled when the routine
    // takes its input from the network itself.
    void ClearInputFields();
    void EnableInputs(BOOL enable);
};
