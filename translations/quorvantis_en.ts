<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BoardSpeech</name>
    <message numerus="yes">
        <source>%n-cell ship</source>
        <extracomment>A ship named by its length in cells (1 to 4), alone or inside a sentence: &quot;3-cell ship&quot;. %n is the length.</extracomment>
        <translation>
            <numerusform>%n-cell ship</numerusform>
            <numerusform>%n-cell ship</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1-cell</source>
        <extracomment>One item of a fleet&apos;s list, by length: %n ships of %1 cells each, the noun left out as in &quot;2 3-cell&quot; (read as &quot;two three-cell ships&quot;).</extracomment>
        <translation>
            <numerusform>%n %1-cell</numerusform>
            <numerusform>%n %1-cell</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You have %n ships afloat, the computer %1.</source>
        <extracomment>After a shot: the player&apos;s ships not yet sunk (%n, never 1 here) and the computer&apos;s (%1).</extracomment>
        <translation>
            <numerusform>You have %n ship afloat, the computer %1.</numerusform>
            <numerusform>You have %n ships afloat, the computer %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You win with %n ships afloat.</source>
        <extracomment>The end of the battle: the player sank the whole fleet with %n ships left (never 1 here).</extracomment>
        <translation>
            <numerusform>You win with %n ship afloat.</numerusform>
            <numerusform>You win with %n ships afloat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lose: the computer has %n ships afloat.</source>
        <extracomment>The end of the battle: the computer sank the player&apos;s fleet with %n ships left (never 1 here).</extracomment>
        <translation>
            <numerusform>You lose: the computer has %n ship afloat.</numerusform>
            <numerusform>You lose: the computer has %n ships afloat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n to place</source>
        <extracomment>A row of the dock: %1 the ship (&quot;3-cell ship&quot;), %n how many of it are still to be placed on the player&apos;s board.</extracomment>
        <translation>
            <numerusform>%1: %n to place</numerusform>
            <numerusform>%1: %n to place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>READY comes once all ten ships are placed: %n ships are still to place.</source>
        <extracomment>F3 (the READY button) while %n ships are still to place (never 1 here). READY is the button&apos;s caption.</extracomment>
        <translation>
            <numerusform>READY comes once all ten ships are placed: %n ship is still to place.</numerusform>
            <numerusform>READY comes once all ten ships are placed: %n ships are still to place.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoardController</name>
    <message numerus="yes">
        <source>No %n-cell ship left to place.</source>
        <extracomment>Enter on a dock row whose ships are all placed: %n is the ships&apos; length in cells.</extracomment>
        <translation>
            <numerusform>No %n-cell ship left to place.</numerusform>
            <numerusform>No %n-cell ship left to place.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFetch</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte.</extracomment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>A duration of two minutes or more, inserted into &quot;did not finish within %1&quot;.</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message numerus="yes">
        <source>The published version information is not a version text: its first line is %n characters long, and a version text has at most %1, so no version is offered.</source>
        <extracomment>%n counts the characters of the line (always more than %1); %1 is the most a version text may have, 64.</extracomment>
        <translation>
            <numerusform>The published version information is not a version text: its first line is %n character long, and a version text has at most %1, so no version is offered.</numerusform>
            <numerusform>The published version information is not a version text: its first line is %n characters long, and a version text has at most %1, so no version is offered.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VersionFileSignature</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
</TS>
