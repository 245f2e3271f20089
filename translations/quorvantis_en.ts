<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
