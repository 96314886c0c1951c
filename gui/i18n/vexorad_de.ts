<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="lb">
<context>
    <name>TPictureElement</name>
    <message>
        <source>Richteg</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Falsch</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>TShape</name>
    <message>
        <source>Form %1</source>
        <translation>Form %1</translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message>
        <source>Auswertung</source>
        <translation>Auswertung</translation>
    </message>
</context>
<context>
    <name>TWorksheet</name>
    <message>
        <source>Stuf %1: %2</source>
        <translation>Stufe %1: %2</translation>
    </message>
    <message>
        <source>Numm:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Rätsel %1</source>
        <translation>Rätsel %1</translation>
    </message>
    <message>
        <source>Resultat =</source>
        <translation>Ergebnis =</translation>
    </message>
    <message>
        <source>Resultat = %1</source>
        <translation>Ergebnis = %1</translation>
    </message>
    <message>
        <source>Säit %1 / %2</source>
        <translation>Seite %1 / %2</translation>
    </message>
    <message>
        <source>jo</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>neen</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Vexorad · Stuf %1 · %2 Rätselen · Formen: %3 · Faarwen: %4 · Code %5</source>
        <translation>Vexorad · Stufe %1 · %2 Rätsel · Formen: %3 · Farben: %4 · Code %5</translation>
    </message>
    <message>
        <source>Léisungen</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Aarbechtsblat</source>
        <translation>Arbeitsblatt</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Aarbechtsblat</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>verschidde Formen</source>
        <translation>verschiedene Formen</translation>
    </message>
    <message>
        <source>verschidde Faarwen</source>
        <translation>verschiedene Farben</translation>
    </message>
    <message>
        <source>mat de Léisungen</source>
        <translation>mit den Lösungen</translation>
    </message>
    <message>
        <source>Ouni verschidde Formen ënnerscheede sech d&apos;Zeechen nëmmen duerch d&apos;Faarf: dréckt d&apos;Blat mat engem Faarwendrécker.</source>
        <translation>Ohne verschiedene Formen unterscheiden sich die Zeichen nur durch die Farbe: Drucke das Blatt mit einem Farbdrucker.</translation>
    </message>
    <message>
        <source>Schwieregkeet:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>Zuel vun de Rätselen:</source>
        <translation>Anzahl der Rätsel:</translation>
    </message>
    <message>
        <source>Zueleformen:</source>
        <translation>Zahlenformen:</translation>
    </message>
    <message>
        <source>Drécken…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Als PDF späicheren…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Zoumaachen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Aarbechtsblat späicheren</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <source>Aarbechtsblat-Stuf-%1-%2.pdf</source>
        <translation>Arbeitsblatt-Stufe-%1-%2.pdf</translation>
    </message>
    <message>
        <source>D&apos;Blat konnt net gespäichert ginn:</source>
        <translation>Das Blatt konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>D&apos;Blat konnt net gedréckt ginn.</source>
        <translation>Das Blatt konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>TfRaetsel</name>
    <message>
        <source>Vexorad Léisung:</source>
        <translation>Deine Lösung:</translation>
    </message>
    <message>
        <source>Resultat</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Auswertung:</source>
        <translation>Auswertung:</translation>
    </message>
    <message>
        <source>Rätselfroen</source>
        <translation>Gefragt</translation>
    </message>
    <message>
        <source>Richteg</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Falsch</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Léisung</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Rätsel</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Astellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Schwieregkeet</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Zueleformen</source>
        <translation>Zahlenformen</translation>
    </message>
    <message>
        <source>Sprooch</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Hëllef</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Nei</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Aarbechtsblat…</source>
        <translation>Arbeitsblatt…</translation>
    </message>
    <message>
        <source>Verloossen</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>verschidde Formen</source>
        <translation>verschiedene Formen</translation>
    </message>
    <message>
        <source>verschidde Faarwen</source>
        <translation>verschiedene Farben</translation>
    </message>
    <message>
        <source>Iwwer</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?</source>
        <translation>Welche Ziffern verstecken sich hinter den verschiedenen Formen?</translation>
    </message>
    <message>
        <source>Iwwer &quot;Vexorad&quot;</source>
        <translation>Über „Vexorad“</translation>
    </message>
    <message>
        <source>Versioun 1.0, vum Vexorad-Team, Dezember 2026</source>
        <translation>Version 1.0, vom Vexorad-Team, Dezember 2026</translation>
    </message>
</context>
<context>
    <name>riddle</name>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Ofgerënnt Rechteck</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Ofgerënnt Quadrat</source>
        <translation>Abgerundetes Quadrat</translation>
    </message>
    <message>
        <source>Ellips</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Krees</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Quadratesch Rhombus</source>
        <translation>Quadratische Raute</translation>
    </message>
    <message>
        <source>Rhombus</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Dräieck</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Dräieck no lénks</source>
        <translation>Dreieck nach links</translation>
    </message>
    <message>
        <source>Dräieck no riets</source>
        <translation>Dreieck nach rechts</translation>
    </message>
    <message>
        <source>Dräieck no ënnen</source>
        <translation>Dreieck nach unten</translation>
    </message>
    <message>
        <source>Stär</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Stär no ënnen</source>
        <translation>Stern nach unten</translation>
    </message>
    <message>
        <source>rout</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blo</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>gréng</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>giel</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>türkis</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>wäiss</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>schwaarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>ganz einfach</source>
        <translation>ganz einfach</translation>
    </message>
    <message>
        <source>zimlech einfach</source>
        <translation>ziemlich einfach</translation>
    </message>
    <message>
        <source>net ëmmer einfach</source>
        <translation>nicht immer einfach</translation>
    </message>
    <message>
        <source>zimlech schwiereg</source>
        <translation>ziemlich schwierig</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Änwert</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Weider</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Auswielfehler</source>
        <translation>Auswahlfehler</translation>
    </message>
    <message>
        <source>Et si keng Zueleformen Astellunge gemeet!<byte value="xd"/>
 Op &quot;verschidde Formen&quot; gesat.</source>
        <translation>Es wurden keine Zahlenformen eingestellt!<byte value="xd"/>
 Auf „verschiedene Formen“ gestellt.</translation>
    </message>
</context>
</TS>
