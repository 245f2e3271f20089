<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>EndBanner</name>
    <message>
        <source>YOU</source>
        <extracomment>The end of a battle, in huge capitals: this word on the player&apos;s board (left), then &quot;WIN&quot; or &quot;LOSE&quot; on the computer&apos;s (right). One short word per board: each must fit across a board at a fifth of its height.</extracomment>
        <translation>DU</translation>
    </message>
    <message>
        <source>WIN</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the player sank the whole fleet.</extracomment>
        <translation>SIEGST</translation>
    </message>
    <message>
        <source>LOSE</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the computer sank the player&apos;s fleet.</extracomment>
        <translation>VERLIERST</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>There is no space left on the disk for the new version. Nothing was changed.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr für die neue Version. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>There is no permission to write in the program&apos;s folder, so the new version cannot be put there. Nothing was changed.</source>
        <translation>Im Ordner des Programms fehlt die Schreibberechtigung, daher kann die neue Version dort nicht abgelegt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The new version could not be saved beside the program (%1). Nothing was changed.</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>Die neue Version konnte nicht neben dem Programm gespeichert werden (%1). Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>SelfReplace</name>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the program could not be moved aside. Nothing was changed.</source>
        <translation>Im Ordner des Programms fehlt die Berechtigung für Änderungen, daher konnte das Programm nicht beiseitegelegt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The program could not be moved aside (%1). Nothing was changed.</source>
        <translation>Das Programm konnte nicht beiseitegelegt werden (%1). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the new version could not be put in place. Nothing was changed.</source>
        <translation>Im Ordner des Programms fehlt die Berechtigung für Änderungen, daher konnte die neue Version nicht eingesetzt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1). Nothing was changed.</source>
        <translation>Die neue Version konnte nicht eingesetzt werden (%1). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The copy %1 left by an earlier update could not be removed. Nothing was changed.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>Die von einem früheren Update hinterlassene Kopie %1 konnte nicht entfernt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1), and the previous one is left as %2.</source>
        <extracomment>%1 is the system&apos;s words for the problem; %2 a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>Die neue Version konnte nicht eingesetzt werden (%1), und die bisherige liegt jetzt als %2 vor.</translation>
    </message>
    <message>
        <source>The previous program is left as %1.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>Das bisherige Programm liegt jetzt als %1 vor.</translation>
    </message>
</context>
<context>
    <name>ShipDock</name>
    <message>
        <source>Drag ships to your board.</source>
        <extracomment>The dock&apos;s first line, across the top of the right-hand board while the fleet is arranged: the ships are dragged with the mouse onto the left board.</extracomment>
        <translation>Schiffe auf dein Feld ziehen.</translation>
    </message>
    <message>
        <source>Use space bar to rotate ship.</source>
        <extracomment>The dock&apos;s second line: the space bar turns the ship being dragged.</extracomment>
        <translation>Leertaste dreht das Schiff.</translation>
    </message>
    <message>
        <source>x</source>
        <extracomment>The multiplication sign between a count and a ship&apos;s picture (&quot;3 x&quot;); it must fit in one cell.</extracomment>
        <translation>x</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source>The signature is valid</source>
        <translation>Die Signatur ist gültig</translation>
    </message>
    <message>
        <source>The signature of the new version is damaged</source>
        <translation>Die Signatur der neuen Version ist beschädigt</translation>
    </message>
    <message>
        <source>The signature of the new version has a form this program does not accept</source>
        <translation>Die Signatur der neuen Version hat eine Form, die dieses Programm nicht annimmt</translation>
    </message>
    <message>
        <source>The new version is signed by an unknown key</source>
        <translation>Die neue Version ist mit einem unbekannten Schlüssel signiert</translation>
    </message>
    <message>
        <source>The new version does not match its signature (bad signature)</source>
        <extracomment>&quot;bad signature&quot; names the kind of fault, as the signing tool reports it.</extracomment>
        <translation>Die neue Version passt nicht zu ihrer Signatur (ungültige Signatur)</translation>
    </message>
    <message>
        <source>The signature&apos;s comment was altered (bad signature)</source>
        <translation>Der Kommentar der Signatur wurde verändert (ungültige Signatur)</translation>
    </message>
    <message>
        <source>The new version is signed for another version or another system</source>
        <translation>Die neue Version ist für eine andere Version oder ein anderes System signiert</translation>
    </message>
    <message>
        <source>The downloaded file could not be read back</source>
        <translation>Die heruntergeladene Datei konnte nicht wieder gelesen werden</translation>
    </message>
    <message>
        <source>The signature is valid.</source>
        <translation>Die Signatur ist gültig.</translation>
    </message>
    <message>
        <source>%1, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 is why the downloaded new version was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1, daher wurde die neue Version nicht installiert. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>© 2026 %1 Developers. GPL 3 or later.</source>
        <extracomment>The copyright line; %1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>© 2026 die Entwickler von %1. GPL 3 oder neuer.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Development: %1</source>
        <extracomment>A credit line: %1 is the name of the person who programmed the game.</extracomment>
        <translation>Entwicklung: %1</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <extracomment>A credit line: %1 is the name of the person who designed the game&apos;s look.</extracomment>
        <translation>Gestaltung: %1</translation>
    </message>
    <message>
        <source>Quality Assurance: %1</source>
        <extracomment>A credit line: %1 is the name of the person who tested the game.</extracomment>
        <translation>Qualitätssicherung: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The About dialog&apos;s version line: %1 is the version, such as &quot;0.13.1.0 (beta)&quot;, which stays as it is.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TFetch</name>
    <message>
        <source>The update server redirected the download to another address, which is refused.</source>
        <translation>Der Update-Server hat den Download an eine andere Adresse umgeleitet; das wird abgelehnt.</translation>
    </message>
    <message>
        <source>The update server answered that the file had not changed, although it was asked for the whole file, so the file was not sent (status 304).</source>
        <extracomment>304 is the HTTP status, which stays as it is.</extracomment>
        <translation>Der Update-Server hat geantwortet, die Datei sei unverändert, obwohl die ganze Datei angefordert wurde; daher wurde sie nicht gesendet (Status 304).</translation>
    </message>
    <message>
        <source>The update server sent only a part of the file, although it was asked for the whole file (status 206).</source>
        <extracomment>206 is the HTTP status, which stays as it is.</extracomment>
        <translation>Der Update-Server hat nur einen Teil der Datei gesendet, obwohl die ganze Datei angefordert wurde (Status 206).</translation>
    </message>
    <message>
        <source>The update server does not allow the file to be fetched (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 403.</extracomment>
        <translation>Der Update-Server erlaubt nicht, die Datei abzurufen (Fehler %1).</translation>
    </message>
    <message>
        <source>The file is not on the update server (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 404.</extracomment>
        <translation>Die Datei liegt nicht auf dem Update-Server (Fehler %1).</translation>
    </message>
    <message>
        <source>The update server is busy. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 503.</extracomment>
        <translation>Der Update-Server ist ausgelastet. Versuche es später noch einmal (Fehler %1).</translation>
    </message>
    <message>
        <source>The update server answered without sending the file (status %1).</source>
        <extracomment>%1 is the HTTP status number, such as 204.</extracomment>
        <translation>Der Update-Server hat geantwortet, ohne die Datei zu senden (Status %1).</translation>
    </message>
    <message>
        <source>The update server has a problem and could not send the file. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 500.</extracomment>
        <translation>Der Update-Server hat ein Problem und konnte die Datei nicht senden. Versuche es später noch einmal (Fehler %1).</translation>
    </message>
    <message>
        <source>The update server refused to send the file (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 400.</extracomment>
        <translation>Der Update-Server hat sich geweigert, die Datei zu senden (Fehler %1).</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is valid only from %2, but this computer&apos;s clock says it is %3, so no secure connection was made. This computer&apos;s clock is probably behind: set its date and time right and check again.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>Das Zertifikat des Update-Servers %1 gilt erst ab %2, aber die Uhr dieses Computers zeigt %3, daher wurde keine sichere Verbindung hergestellt. Die Uhr dieses Computers geht wahrscheinlich nach: Stelle Datum und Uhrzeit richtig ein und suche erneut.</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 expired on %2, and this computer&apos;s clock says it is %3, so no secure connection was made. If this computer&apos;s clock is ahead, set its date and time right and check again; otherwise the server&apos;s certificate has run out.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>Das Zertifikat des Update-Servers %1 ist am %2 abgelaufen, und die Uhr dieses Computers zeigt %3, daher wurde keine sichere Verbindung hergestellt. Wenn die Uhr dieses Computers vorgeht, stelle Datum und Uhrzeit richtig ein und suche erneut; andernfalls ist das Zertifikat des Servers abgelaufen.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes, such as &quot;4 MB&quot;.</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size in kilobytes, such as &quot;64 KB&quot;.</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A size below a kilobyte.</extracomment>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>A duration of two minutes or more, inserted into &quot;did not finish within %1&quot;.</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A duration, inserted into &quot;did not finish within %1&quot; and &quot;nothing arrived for %1&quot;.</extracomment>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>The update server is too slow: the transfer did not finish within %1.</source>
        <extracomment>%1 is a duration, such as &quot;15 seconds&quot; or &quot;10 minutes&quot;.</extracomment>
        <translation>Der Update-Server ist zu langsam: Die Übertragung war nicht innerhalb von %1 abgeschlossen.</translation>
    </message>
    <message>
        <source>The update server is too slow: nothing arrived for %1.</source>
        <extracomment>%1 is a duration, such as &quot;30 seconds&quot;.</extracomment>
        <translation>Der Update-Server ist zu langsam: %1 lang kam nichts an.</translation>
    </message>
    <message>
        <source>The update server sent the file compressed although it was asked for the file as it is. A compressed file is refused.</source>
        <translation>Der Update-Server hat die Datei komprimiert gesendet, obwohl sie unverändert angefordert wurde. Eine komprimierte Datei wird abgelehnt.</translation>
    </message>
    <message>
        <source>The update server sent the file without announcing its length, so a transfer cut short could not be told from a whole file. It is refused.</source>
        <translation>Der Update-Server hat die Datei gesendet, ohne ihre Länge anzukündigen; eine abgebrochene Übertragung wäre so nicht von einer ganzen Datei zu unterscheiden. Sie wird abgelehnt.</translation>
    </message>
    <message>
        <source>The file on the update server is too large (more than %1).</source>
        <extracomment>%1 is a size, such as &quot;4 MB&quot;.</extracomment>
        <translation>Die Datei auf dem Update-Server ist zu groß (mehr als %1).</translation>
    </message>
    <message>
        <source>The update server %1 refused the connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>Der Update-Server %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The update server %1 was not found. Check the network connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>Der Update-Server %1 wurde nicht gefunden. Prüfe die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is not trusted (%2), so no secure connection was made.</source>
        <extracomment>%1 is the update server&apos;s name; %2 the system&apos;s words for the problem.</extracomment>
        <translation>Dem Zertifikat des Update-Servers %1 wird nicht vertraut (%2), daher wurde keine sichere Verbindung hergestellt.</translation>
    </message>
    <message>
        <source>No secure connection to the update server %1 could be made.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>Es konnte keine sichere Verbindung zum Update-Server %1 hergestellt werden.</translation>
    </message>
    <message>
        <source>The proxy server could not take the connection to the update server (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>Der Proxy-Server konnte die Verbindung zum Update-Server nicht übernehmen (%1).</translation>
    </message>
    <message>
        <source>The network is not available. Check the network connection.</source>
        <translation>Das Netzwerk ist nicht verfügbar. Prüfe die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>Der Update-Server war nicht erreichbar (%1).</translation>
    </message>
    <message>
        <source>The proxy server %1 closed the connection before the file from the update server %2 was complete.</source>
        <extracomment>%1 is the proxy server&apos;s name and port, such as &quot;proxy.example:3128&quot;; %2 the update server&apos;s name.</extracomment>
        <translation>Der Proxy-Server %1 hat die Verbindung getrennt, bevor die Datei vom Update-Server %2 vollständig war.</translation>
    </message>
    <message>
        <source>The update server closed the connection before the file was complete.</source>
        <translation>Der Update-Server hat die Verbindung getrennt, bevor die Datei vollständig war.</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and password, which %2 cannot give, so the update server %3 was not reached.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the program&apos;s name; %3 the update server&apos;s name.</extracomment>
        <translation>Der Proxy-Server %1 verlangt einen Benutzernamen und ein Passwort, die %2 nicht angeben kann, daher wurde der Update-Server %3 nicht erreicht.</translation>
    </message>
    <message>
        <source>The proxy server %1 did not open a connection to the update server %2: the proxy is down or refused it.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the update server&apos;s name.</extracomment>
        <translation>Der Proxy-Server %1 hat keine Verbindung zum Update-Server %2 geöffnet: Der Proxy ist nicht erreichbar oder hat sie abgelehnt.</translation>
    </message>
</context>
<context>
    <name>TMainProjectForm</name>
    <message>
        <source>Game</source>
        <extracomment>The menu of the game commands (New game).</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The menu that holds Check for updates and About.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Opens the dialog with the program&apos;s name, version and credits.</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>READY</source>
        <extracomment>The game button while the fleet is being arranged: starts the battle.</extracomment>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <extracomment>The game button at the start: starts arranging a new fleet.</extracomment>
        <translation>NEUES SPIEL</translation>
    </message>
    <message>
        <source>This copy of %1 is updated by your system&apos;s package manager.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Diese Kopie von %1 wird von der Paketverwaltung deines Systems aktualisiert.</translation>
    </message>
</context>
<context>
    <name>TNotificationForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TSelfUpdate</name>
    <message>
        <source>No version of %1 is published for this system, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Für dieses System ist keine Version von %1 veröffentlicht, daher kann es sich nicht selbst aktualisieren. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This copy of %1 was built without a key to check updates with, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Diese Kopie von %1 wurde ohne Schlüssel zum Prüfen von Updates erstellt, daher kann sie sich nicht selbst aktualisieren. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>Die neue Version wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>Das Update wurde abgebrochen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <translation>Die Signatur der neuen Version konnte nicht abgerufen werden. %1</translation>
    </message>
    <message>
        <source>The new version could not be made executable. Nothing was changed.</source>
        <translation>Die neue Version konnte nicht ausführbar gemacht werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The new version could not be started, so the previous one was put back. Nothing was changed.</source>
        <translation>Die neue Version konnte nicht gestartet werden, daher wurde die bisherige wiederhergestellt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The new version could not be started. %1</source>
        <translation>Die neue Version konnte nicht gestartet werden. %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>The title of the message that tells why an update was not made.</extracomment>
        <translation>Update fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TUpdateService</name>
    <message>
        <source>No update available</source>
        <extracomment>The title of the message that the program is up to date, or that nothing newer can be installed.</extracomment>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message>
        <source>The published version information has no signature, so it could not be confirmed.</source>
        <translation>Die veröffentlichten Versionsangaben haben keine Signatur, daher konnten sie nicht bestätigt werden.</translation>
    </message>
    <message>
        <source>The signature of the published version information could not be fetched. %1</source>
        <translation>Die Signatur der veröffentlichten Versionsangaben konnte nicht abgerufen werden. %1</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <extracomment>The title of the message that tells why a check for updates did not end.</extracomment>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <extracomment>%1 is why, such as &quot;The update server is busy. Try again later (error 503).&quot;</extracomment>
        <translation>Die Signatur der neuen Version konnte nicht abgerufen werden. %1</translation>
    </message>
    <message>
        <source>%1, so it is not offered.</source>
        <extracomment>%1 is why the new version&apos;s signature was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1, daher wird die neue Version nicht angeboten.</translation>
    </message>
    <message>
        <source>Update not installed</source>
        <extracomment>The title of the message that tells why an offered version was not installed.</extracomment>
        <translation>Update nicht installiert</translation>
    </message>
</context>
<context>
    <name>TUpdateSuggestionForm</name>
    <message>
        <source>Update available</source>
        <extracomment>The update dialog&apos;s window title, and its heading.</extracomment>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answers &quot;Download it now?&quot;: downloads and installs the new version.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answers &quot;Download it now?&quot;: closes the dialog.</extracomment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Download it now?</source>
        <extracomment>Asked below the two version lines; the buttons answer &quot;Yes&quot; or &quot;No&quot;.</extracomment>
        <translation>Jetzt herunterladen?</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>The published version information begins with an invisible mark (a UTF-8 byte-order mark) that %1 does not read, so no version is offered. The publisher has to publish it again without the mark.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Die veröffentlichten Versionsangaben beginnen mit einer unsichtbaren Markierung (einer UTF-8-Bytereihenfolge-Markierung), die %1 nicht liest, daher wird keine Version angeboten. Der Herausgeber muss sie ohne die Markierung neu veröffentlichen.</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is newer than the published version, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0 (beta)&quot;.</extracomment>
        <translation>Diese Kopie von %1, %2, ist neuer als die veröffentlichte Version %3. Es gibt nichts zu aktualisieren.</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is the same version as the published one, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0&quot; and &quot;0.13.1.0 (beta)&quot;: the same numbers written differently.</extracomment>
        <translation>Diese Kopie von %1, %2, ist dieselbe Version wie die veröffentlichte, %3. Es gibt nichts zu aktualisieren.</translation>
    </message>
    <message>
        <source>New %1</source>
        <extracomment>The update dialog&apos;s first version line: %1 is the published line as it stands, in English, such as &quot;Version 0.14.0.0 (beta)&quot;; it may also be empty or any other text.</extracomment>
        <translation>Neu: %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The update dialog&apos;s second version line: %1 is this copy&apos;s version in the published line&apos;s form, in English: &quot;Version 0.13.1.0 (beta)&quot;.</extracomment>
        <translation>Installiert: %1</translation>
    </message>
    <message>
        <source>The published version %1 is older than this one, %2, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 and %2 are version numbers such as &quot;0.12.0.0 (beta)&quot;.</extracomment>
        <translation>Die veröffentlichte Version %1 ist älter als diese, %2, daher wurde sie nicht installiert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The published version is the same as this one, so it was not installed. Nothing was changed.</source>
        <translation>Die veröffentlichte Version ist dieselbe wie diese, daher wurde sie nicht installiert. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The published version is not a version number that can be compared with this one, so it was not installed. Nothing was changed.</source>
        <translation>Die veröffentlichte Version ist keine Versionsnummer, die sich mit dieser vergleichen lässt, daher wurde sie nicht installiert. Es wurde nichts geändert.</translation>
    </message>
    <message numerus="yes">
        <source>The published version information is not a version text: its first line is %n characters long, and a version text has at most %1, so no version is offered.</source>
        <extracomment>%n counts the characters of the line (always more than %1); %1 is the most a version text may have, 64.</extracomment>
        <translation>
            <numerusform>Die veröffentlichten Versionsangaben sind kein Versionstext: Ihre erste Zeile ist %n Zeichen lang, ein Versionstext hat höchstens %1, daher wird keine Version angeboten.</numerusform>
            <numerusform>Die veröffentlichten Versionsangaben sind kein Versionstext: Ihre erste Zeile ist %n Zeichen lang, ein Versionstext hat höchstens %1, daher wird keine Version angeboten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VersionFileSignature</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1, so it could not be confirmed.</source>
        <extracomment>%1 is why the published version information was not trusted, such as &quot;The published version information is signed by an unknown key&quot;.</extracomment>
        <translation>%1, daher konnten die Versionsangaben nicht bestätigt werden.</translation>
    </message>
    <message>
        <source>The signature of the published version information is damaged</source>
        <translation>Die Signatur der veröffentlichten Versionsangaben ist beschädigt</translation>
    </message>
    <message>
        <source>The published version information is signed by an unknown key</source>
        <translation>Die veröffentlichten Versionsangaben sind mit einem unbekannten Schlüssel signiert</translation>
    </message>
    <message>
        <source>The published version information does not match its signature (bad signature)</source>
        <translation>Die veröffentlichten Versionsangaben passen nicht zu ihrer Signatur (ungültige Signatur)</translation>
    </message>
    <message>
        <source>The published version information carries a genuine signature, but without the date of signing in the form %1 reads, so it could not be confirmed. The publisher has to sign it again.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Die veröffentlichten Versionsangaben tragen eine echte Signatur, aber ohne das Signaturdatum in der Form, die %1 liest, daher konnten sie nicht bestätigt werden. Der Herausgeber muss sie neu signieren.</translation>
    </message>
    <message>
        <source>The signature of the published version information names another version</source>
        <translation>Die Signatur der veröffentlichten Versionsangaben nennt eine andere Version</translation>
    </message>
    <message>
        <source>The published version information could not be read</source>
        <translation>Die veröffentlichten Versionsangaben konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>The published version information is out of date: it was signed on %1, more than %2 ago, so it could not be confirmed. Try again later.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;; %2 a number of days, such as &quot;30 days&quot;.</extracomment>
        <translation>Die veröffentlichten Versionsangaben sind veraltet: Sie wurden am %1 signiert, vor mehr als %2, daher konnten sie nicht bestätigt werden. Versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>The published version information is signed with a date ahead of this computer&apos;s clock (%1), so it could not be confirmed. The clock of this computer or of the update server is wrong.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;.</extracomment>
        <translation>Die veröffentlichten Versionsangaben sind mit einem Datum signiert, das nach der Uhr dieses Computers in der Zukunft liegt (%1), daher konnten sie nicht bestätigt werden. Die Uhr dieses Computers oder die des Update-Servers geht falsch.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is ahead: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>Die Uhr dieses Computers geht vor: Sie zeigt %1, die Uhr des Update-Servers aber %2. Nach der Uhr des Servers sind die veröffentlichten Versionsangaben (signiert am %3) aktuell, nach der dieses Computers nicht, daher konnten sie nicht bestätigt werden. Stelle Datum und Uhrzeit dieses Computers richtig ein und suche erneut.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is behind: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>Die Uhr dieses Computers geht nach: Sie zeigt %1, die Uhr des Update-Servers aber %2. Nach der Uhr des Servers sind die veröffentlichten Versionsangaben (signiert am %3) aktuell, nach der dieses Computers nicht, daher konnten sie nicht bestätigt werden. Stelle Datum und Uhrzeit dieses Computers richtig ein und suche erneut.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
</context>
</TS>
