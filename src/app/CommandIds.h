// The menu command ids; they double as EditMode values, support codes, size and section codes.
#pragma once

#include <cstdint>

#include "model/DrawingSizes.h"
#include "model/EditModes.h"
#include "model/Model.h"

// File
constexpr int16_t CmdNewSmallEnglish = DrawingSmallEnglish;
constexpr int16_t CmdNewLargeEnglish = DrawingLargeEnglish;
constexpr int16_t CmdNewSmallSi = DrawingSmallSi;
constexpr int16_t CmdNewLargeSi = DrawingLargeSi;
constexpr int16_t CmdOpen = 1002;
constexpr int16_t CmdSave = 1003;
constexpr int16_t CmdSaveAs = 1004;
constexpr int16_t CmdPrintModel = 1005;
constexpr int16_t CmdPrintTemplate = 1006;
constexpr int16_t CmdCopyToClipboard = 176;
constexpr int16_t CmdExportDxf = 102;
constexpr int16_t CmdExportJpg = 316;
constexpr int16_t CmdExit = 1007;

// Edit
constexpr int16_t CmdUndo = 1020;
constexpr int16_t CmdRedo = 1021;

// Display
constexpr int16_t CmdRefreshWindow = 4001;
constexpr int16_t CmdRepositionWindow = 113;
constexpr int16_t CmdMoveStructure = 290;
constexpr int16_t CmdShowGrid = 213;
constexpr int16_t CmdShowRulers = 143;
constexpr int16_t CmdLoadBackground = 313;
constexpr int16_t CmdFadeBackground = 314;
constexpr int16_t CmdClearBackground = 315;
constexpr int16_t CmdSpeedFast = 186;
constexpr int16_t CmdSpeed1 = 187;
constexpr int16_t CmdSpeed2 = 188;
constexpr int16_t CmdSpeed3 = 189;
constexpr int16_t CmdSpeed4 = 190;
constexpr int16_t CmdSpeedSlow = 191;
constexpr int16_t CmdSound = 222;
constexpr int16_t CmdEnglish = 331;
constexpr int16_t CmdSpanish = 332;
constexpr int16_t CmdMeasure = ModeMeasure;

// Supports (the ids are the SupportKind codes)
constexpr int16_t CmdAddHinge = SupportHinge;
constexpr int16_t CmdAddHorizontalRoller = SupportHorizontalRoller;
constexpr int16_t CmdAddVerticalRoller = SupportVerticalRoller;
constexpr int16_t CmdAddFixed = SupportFixed;
constexpr int16_t CmdRemoveSupport = 164;

// Members
constexpr int16_t CmdAddMember = 166;
constexpr int16_t CmdDeleteMember = 112;
constexpr int16_t CmdShowMemberNumbers = 207;
constexpr int16_t CmdChangeMaterial = 111;
constexpr int16_t CmdShowMaterialTypes = 264;
constexpr int16_t CmdUseDoubleMember = 323;
constexpr int16_t CmdChangeFixity = 223;
constexpr int16_t CmdDefaultPinned = 224;
constexpr int16_t CmdDefaultFixed = 225;
constexpr int16_t CmdPinMemberEnd = 209;
constexpr int16_t CmdFixMemberEnd = 212;
constexpr int16_t CmdShowFixities = 211;
constexpr int16_t CmdShowMember = 327;

// Section choices (also the members' materialId)
constexpr int16_t CmdBAL4D1 = 260;
constexpr int16_t CmdBAL4D2 = 261;
constexpr int16_t CmdBAL4D3 = 257;
constexpr int16_t CmdBAL6D1 = 296;
constexpr int16_t CmdBAL6D2 = 297;
constexpr int16_t CmdBAL6D3 = 298;
constexpr int16_t CmdBAL8D1 = 265;
constexpr int16_t CmdBAL8D2 = 266;
constexpr int16_t CmdBAL8D3 = 267;
constexpr int16_t CmdBAS3D1 = 262;
constexpr int16_t CmdBAS3D2 = 279;
constexpr int16_t CmdBAS4D1 = 136;
constexpr int16_t CmdBAS4D2 = 280;

// Joints
constexpr int16_t CmdAddJoint = 167;
constexpr int16_t CmdDeleteJoint = 2002;
constexpr int16_t CmdShowJointNumbers = 208;
constexpr int16_t CmdMoveJoint = 104;
constexpr int16_t CmdShowDisplacement = 193;
constexpr int16_t CmdShowAttachedMembers = 328;

// Loads
constexpr int16_t CmdLoadUp = LoadUp;
constexpr int16_t CmdLoadDown = LoadDown;
constexpr int16_t CmdLoadLeft = LoadLeft;
constexpr int16_t CmdLoadRight = LoadRight;
constexpr int16_t CmdSetDefaultMagnitude = 325;
constexpr int16_t CmdShowMagnitudes = 319;
constexpr int16_t CmdCalculateMaximum = 320;
constexpr int16_t CmdIncludeMemberWeight = 221;
constexpr int16_t CmdRemoveVector = 165;

// The desktop's conventions: Display, Zoom (the window's whole-pixel scale), File, New of the
// drawing size in force, File, Open Recent
constexpr int16_t CmdZoom100 = 4101;
constexpr int16_t CmdZoom200 = 4102;
constexpr int16_t CmdZoom300 = 4103;
constexpr int16_t CmdZoomIn = 4104;
constexpr int16_t CmdZoomOut = 4105;
constexpr int16_t CmdNewSameSize = 4106;
// File, Open Recent: Clear Recent and the files, most recent first
constexpr int16_t CmdClearRecent = 4110;
constexpr int16_t CmdRecentFile1 = 4111;   // to 4118

// Analysis
constexpr int16_t CmdAnalyze = 122;
constexpr int16_t CmdShowCollapse = 282;
constexpr int16_t CmdShowDisplacements = 289;
constexpr int16_t CmdShowBrokenMembers = 218;
constexpr int16_t CmdShowBentMembers = 220;
constexpr int16_t CmdShowStressLevels = 287;
constexpr int16_t CmdShowTriangles = 329;
constexpr int16_t CmdViewData = 304;
constexpr int16_t CmdViewResults = 230;
constexpr int16_t CmdLiveResults = 4250;
constexpr int16_t CmdAssignmentRules = 4270;   // load or clear a teacher's rules file

// Analysis: the member read-out, the member table and the drawn size of the deflection
constexpr int16_t CmdShowMemberForces = 4200;
constexpr int16_t CmdViewMemberTable = 4201;
constexpr int16_t CmdExaggerate1 = 4202;
constexpr int16_t CmdExaggerate10 = 4203;
constexpr int16_t CmdExaggerate100 = 4204;
constexpr int16_t CmdExaggerateAuto = 4205;
constexpr int16_t CmdMemberTableSaveCsv = 4210;   // the member table window's own menu
constexpr int16_t CmdMemberTableClose = 4211;
constexpr int16_t CmdMemberTableCopy = 4212;

// Help
constexpr int16_t CmdAbout = 179;
constexpr int16_t CmdGettingStarted = 127;   // the user guide's first page; F1
constexpr int16_t CmdMenuOptions = 129;      // the user guide's menu guide

// The EditMode values without a menu item of their own (ModeAdd, ModeResults, ModeAbout) are the model's.
