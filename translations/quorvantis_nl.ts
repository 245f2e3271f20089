<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>EndBanner</name>
    <message>
        <source>YOU</source>
        <extracomment>The end of a battle, in huge capitals: this word on the player&apos;s board (left), then &quot;WIN&quot; or &quot;LOSE&quot; on the computer&apos;s (right). One short word per board: each must fit across a board at a fifth of its height.</extracomment>
        <translation>JIJ</translation>
    </message>
    <message>
        <source>WIN</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the player sank the whole fleet.</extracomment>
        <translation>WINT</translation>
    </message>
    <message>
        <source>LOSE</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the computer sank the player&apos;s fleet.</extracomment>
        <translation>VERLIEST</translation>
    </message>
</context>
<context>
    <name>ShipDock</name>
    <message>
        <source>Drag ships to your board.</source>
        <extracomment>The dock&apos;s first line, across the top of the right-hand board while the fleet is arranged: the ships are dragged with the mouse onto the left board.</extracomment>
        <translation>Sleep de schepen naar je bord.</translation>
    </message>
    <message>
        <source>Use space bar to rotate ship.</source>
        <extracomment>The dock&apos;s second line: the space bar turns the ship being dragged.</extracomment>
        <translation>Spatiebalk draait het schip.</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign between a count and a ship&apos;s picture (&quot;3 x&quot;); it must fit in one cell.</extracomment>
        <translation>x</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>© 2026 %1 Developers. GPL 3 or later.</source>
        <extracomment>The copyright line; %1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>© 2026 de ontwikkelaars van %1. GPL 3 of later.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Development: %1</source>
        <extracomment>A credit line: %1 is the name of the person who programmed the game.</extracomment>
        <translation>Ontwikkeling: %1</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <extracomment>A credit line: %1 is the name of the person who designed the game&apos;s look.</extracomment>
        <translation>Vormgeving: %1</translation>
    </message>
    <message>
        <source>Quality Assurance: %1</source>
        <extracomment>A credit line: %1 is the name of the person who tested the game.</extracomment>
        <translation>Kwaliteitsbewaking: %1</translation>
    </message>
</context>
<context>
    <name>TMainProjectForm</name>
    <message>
        <source>Game</source>
        <extracomment>The menu of the game commands (New game).</extracomment>
        <translation>Spel</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The menu that holds Check for updates and About.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Opens the dialog with the program&apos;s name, version and credits.</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>READY</source>
        <extracomment>The game button while the fleet is being arranged: starts the battle.</extracomment>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <extracomment>The game button at the start: starts arranging a new fleet.</extracomment>
        <translation>NIEUW SPEL</translation>
    </message>
    <message>
        <source>This copy of %1 is updated by your system&apos;s package manager.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Deze kopie van %1 wordt bijgewerkt door het pakketbeheer van je systeem.</translation>
    </message>
</context>
<context>
    <name>TNotificationForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
