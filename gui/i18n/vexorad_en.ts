<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="lb">
<context>
    <name>TPictureElement</name>
    <message>
        <source>Richteg</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Falsch</source>
        <translation>Wrong</translation>
    </message>
</context>
<context>
    <name>TShape</name>
    <message>
        <source>Form %1</source>
        <translation>Shape %1</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>Auswertung</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>TWorksheet</name>
    <message>
        <source>Stuf %1: %2</source>
        <translation>Level %1: %2</translation>
    </message>
    <message>
        <source>Numm:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Rätsel %1</source>
        <translation>Riddle %1</translation>
    </message>
    <message>
        <source>Resultat =</source>
        <translation>Result =</translation>
    </message>
    <message>
        <source>Resultat = %1</source>
        <translation>Result = %1</translation>
    </message>
    <message>
        <source>Säit %1 / %2</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message>
        <source>jo</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>neen</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Vexorad · Stuf %1 · %2 Rätselen · Formen: %3 · Faarwen: %4 · Code %5</source>
        <translation>Vexorad · Level %1 · %2 riddles · Shapes: %3 · Colours: %4 · Code %5</translation>
    </message>
    <message>
        <source>Léisungen</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Aarbechtsblat</source>
        <translation>Worksheet</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Aarbechtsblat</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>verschidde Formen</source>
        <translation>different shapes</translation>
    </message>
    <message>
        <source>verschidde Faarwen</source>
        <translation>different colours</translation>
    </message>
    <message>
        <source>mat de Léisungen</source>
        <translation>with the answers</translation>
    </message>
    <message>
        <source>Ouni verschidde Formen ënnerscheede sech d&apos;Zeechen nëmmen duerch d&apos;Faarf: dréckt d&apos;Blat mat engem Faarwendrécker.</source>
        <translation>Without different shapes, the signs differ only in colour: print the sheet on a colour printer.</translation>
    </message>
    <message>
        <source>Schwieregkeet:</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>Zuel vun de Rätselen:</source>
        <translation>Number of riddles:</translation>
    </message>
    <message>
        <source>Zueleformen:</source>
        <translation>Number shapes:</translation>
    </message>
    <message>
        <source>Drécken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Als PDF späicheren…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Zoumaachen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aarbechtsblat späicheren</source>
        <translation>Save the worksheet</translation>
    </message>
    <message>
        <source>Aarbechtsblat-Stuf-%1-%2.pdf</source>
        <translation>Worksheet-level-%1-%2.pdf</translation>
    </message>
    <message>
        <source>D&apos;Blat konnt net gespäichert ginn:</source>
        <translation>The sheet could not be saved:</translation>
    </message>
    <message>
        <source>D&apos;Blat konnt net gedréckt ginn.</source>
        <translation>The sheet could not be printed.</translation>
    </message>
</context>
<context>
    <name>TfRaetsel</name>
    <message>
        <source>Vexorad Léisung:</source>
        <translation>Your answer:</translation>
    </message>
    <message>
        <source>Resultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Auswertung:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Rätselfroen</source>
        <translation>Asked</translation>
    </message>
    <message>
        <source>Richteg</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Falsch</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Léisung</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Rätsel</source>
        <translation>Riddle</translation>
    </message>
    <message>
        <source>Astellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Schwieregkeet</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Zueleformen</source>
        <translation>Number shapes</translation>
    </message>
    <message>
        <source>Sprooch</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Hëllef</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Nei</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Aarbechtsblat…</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>Verloossen</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>verschidde Formen</source>
        <translation>different shapes</translation>
    </message>
    <message>
        <source>verschidde Faarwen</source>
        <translation>different colours</translation>
    </message>
    <message>
        <source>Iwwer</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?</source>
        <translation>Which digits are hiding behind the different shapes?</translation>
    </message>
    <message>
        <source>Iwwer &quot;Vexorad&quot;</source>
        <translation>About &quot;Vexorad&quot;</translation>
    </message>
    <message>
        <source>Versioun 1.0, vum Vexorad-Team, Dezember 2026</source>
        <translation>Version 1.0, by the Vexorad team, December 2026</translation>
    </message>
</context>
<context>
    <name>riddle</name>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Ofgerënnt Rechteck</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>Ofgerënnt Quadrat</source>
        <translation>Rounded square</translation>
    </message>
    <message>
        <source>Ellips</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Krees</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Quadratesch Rhombus</source>
        <translation>Square diamond</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Dräieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Dräieck no lénks</source>
        <translation>Triangle pointing left</translation>
    </message>
    <message>
        <source>Dräieck no riets</source>
        <translation>Triangle pointing right</translation>
    </message>
    <message>
        <source>Dräieck no ënnen</source>
        <translation>Triangle pointing down</translation>
    </message>
    <message>
        <source>Stär</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Stär no ënnen</source>
        <translation>Star pointing down</translation>
    </message>
    <message>
        <source>rout</source>
        <translation>red</translation>
    </message>
    <message>
        <source>blo</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>gréng</source>
        <translation>green</translation>
    </message>
    <message>
        <source>giel</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>wäiss</source>
        <translation>white</translation>
    </message>
    <message>
        <source>schwaarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>ganz einfach</source>
        <translation>very easy</translation>
    </message>
    <message>
        <source>zimlech einfach</source>
        <translation>quite easy</translation>
    </message>
    <message>
        <source>net ëmmer einfach</source>
        <translation>not always easy</translation>
    </message>
    <message>
        <source>zimlech schwiereg</source>
        <translation>quite hard</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Änwert</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Weider</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Auswielfehler</source>
        <translation>Choice error</translation>
    </message>
    <message>
        <source>Et si keng Zueleformen Astellunge gemeet!<byte value="xd"/>
 Op &quot;verschidde Formen&quot; gesat.</source>
        <translation>No number shape settings were made!<byte value="xd"/>
 Set to &quot;different shapes&quot;.</translation>
    </message>
</context>
</TS>
