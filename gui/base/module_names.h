// The game's module files, by name without ".so": each name written here once.
#pragma once

// Printing worksheets (IPrintModule).
inline constexpr const char* kPrintModule = "vexorad-print";
// The engines of reading aloud (ISpeechModule).
inline constexpr const char* kSpeechModule = "vexorad-speech";
// The class book, a feature of the window (IGameModule).
inline constexpr const char* kClassBookModule = "vexorad-pupils";
// The class book's report as a PDF, for vexorad-class (IReportPdfModule).
inline constexpr const char* kReportPdfModule = "vexorad-report-pdf";
