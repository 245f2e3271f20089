<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>EndBanner</name>
    <message>
        <source>YOU</source>
        <extracomment>The end of a battle, in huge capitals: this word on the player&apos;s board (left), then &quot;WIN&quot; or &quot;LOSE&quot; on the computer&apos;s (right). One short word per board: each must fit across a board at a fifth of its height.</extracomment>
        <translation>TÚ</translation>
    </message>
    <message>
        <source>WIN</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the player sank the whole fleet.</extracomment>
        <translation>GANAS</translation>
    </message>
    <message>
        <source>LOSE</source>
        <extracomment>Read after &quot;YOU&quot; on the left board: the computer sank the player&apos;s fleet.</extracomment>
        <translation>PIERDES</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>There is no space left on the disk for the new version. Nothing was changed.</source>
        <translation>No queda espacio en el disco para la nueva versión. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>There is no permission to write in the program&apos;s folder, so the new version cannot be put there. Nothing was changed.</source>
        <translation>No hay permiso para escribir en la carpeta del programa, así que la nueva versión no puede colocarse allí. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The new version could not be saved beside the program (%1). Nothing was changed.</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>No se ha podido guardar la nueva versión junto al programa (%1). No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>SelfReplace</name>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the program could not be moved aside. Nothing was changed.</source>
        <translation>No hay permiso para modificar la carpeta del programa, así que el programa no se ha podido apartar. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The program could not be moved aside (%1). Nothing was changed.</source>
        <translation>El programa no se ha podido apartar (%1). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>There is no permission to change the program&apos;s folder, so the new version could not be put in place. Nothing was changed.</source>
        <translation>No hay permiso para modificar la carpeta del programa, así que la nueva versión no se ha podido colocar en su sitio. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1). Nothing was changed.</source>
        <translation>La nueva versión no se ha podido colocar en su sitio (%1). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The copy %1 left by an earlier update could not be removed. Nothing was changed.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>No se ha podido eliminar la copia %1 que dejó una actualización anterior. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The new version could not be put in place (%1), and the previous one is left as %2.</source>
        <extracomment>%1 is the system&apos;s words for the problem; %2 a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>La nueva versión no se ha podido colocar en su sitio (%1), y la anterior queda como %2.</translation>
    </message>
    <message>
        <source>The previous program is left as %1.</source>
        <extracomment>%1 is a file name, such as &quot;Quorvantis(old).exe&quot;, which stays as it is.</extracomment>
        <translation>El programa anterior queda como %1.</translation>
    </message>
</context>
<context>
    <name>ShipDock</name>
    <message>
        <source>Drag ships to your board.</source>
        <extracomment>The dock&apos;s first line, across the top of the right-hand board while the fleet is arranged: the ships are dragged with the mouse onto the left board.</extracomment>
        <translation>Arrastra los barcos a tu tablero.</translation>
    </message>
    <message>
        <source>Use space bar to rotate ship.</source>
        <extracomment>The dock&apos;s second line: the space bar turns the ship being dragged.</extracomment>
        <translation>Barra espaciadora: girar barco.</translation>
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
        <translation>La firma es válida</translation>
    </message>
    <message>
        <source>The signature of the new version is damaged</source>
        <translation>La firma de la nueva versión está dañada</translation>
    </message>
    <message>
        <source>The signature of the new version has a form this program does not accept</source>
        <translation>La firma de la nueva versión tiene un formato que este programa no acepta</translation>
    </message>
    <message>
        <source>The new version is signed by an unknown key</source>
        <translation>La nueva versión está firmada con una clave desconocida</translation>
    </message>
    <message>
        <source>The new version does not match its signature (bad signature)</source>
        <extracomment>&quot;bad signature&quot; names the kind of fault, as the signing tool reports it.</extracomment>
        <translation>La nueva versión no coincide con su firma (firma incorrecta)</translation>
    </message>
    <message>
        <source>The signature&apos;s comment was altered (bad signature)</source>
        <translation>El comentario de la firma ha sido alterado (firma incorrecta)</translation>
    </message>
    <message>
        <source>The new version is signed for another version or another system</source>
        <translation>La nueva versión está firmada para otra versión u otro sistema</translation>
    </message>
    <message>
        <source>The downloaded file could not be read back</source>
        <translation>No se ha podido volver a leer el archivo descargado</translation>
    </message>
    <message>
        <source>The signature is valid.</source>
        <translation>La firma es válida.</translation>
    </message>
    <message>
        <source>%1, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 is why the downloaded new version was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1, así que la nueva versión no se ha instalado. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>© 2026 %1 Developers. GPL 3 or later.</source>
        <extracomment>The copyright line; %1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>© 2026 los desarrolladores de %1. GPL 3 o posterior.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About dialog&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Development: %1</source>
        <extracomment>A credit line: %1 is the name of the person who programmed the game.</extracomment>
        <translation>Desarrollo: %1</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <extracomment>A credit line: %1 is the name of the person who designed the game&apos;s look.</extracomment>
        <translation>Diseño: %1</translation>
    </message>
    <message>
        <source>Quality Assurance: %1</source>
        <extracomment>A credit line: %1 is the name of the person who tested the game.</extracomment>
        <translation>Control de calidad: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The About dialog&apos;s version line: %1 is the version, such as &quot;0.13.1.0 (beta)&quot;, which stays as it is.</extracomment>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TFetch</name>
    <message>
        <source>The update server redirected the download to another address, which is refused.</source>
        <translation>El servidor de actualizaciones ha redirigido la descarga a otra dirección, y eso se rechaza.</translation>
    </message>
    <message>
        <source>The update server answered that the file had not changed, although it was asked for the whole file, so the file was not sent (status 304).</source>
        <extracomment>304 is the HTTP status, which stays as it is.</extracomment>
        <translation>El servidor de actualizaciones ha respondido que el archivo no había cambiado, aunque se pidió el archivo completo, así que no se ha enviado (estado 304).</translation>
    </message>
    <message>
        <source>The update server sent only a part of the file, although it was asked for the whole file (status 206).</source>
        <extracomment>206 is the HTTP status, which stays as it is.</extracomment>
        <translation>El servidor de actualizaciones solo ha enviado una parte del archivo, aunque se pidió el archivo completo (estado 206).</translation>
    </message>
    <message>
        <source>The update server does not allow the file to be fetched (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 403.</extracomment>
        <translation>El servidor de actualizaciones no permite obtener el archivo (error %1).</translation>
    </message>
    <message>
        <source>The file is not on the update server (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 404.</extracomment>
        <translation>El archivo no está en el servidor de actualizaciones (error %1).</translation>
    </message>
    <message>
        <source>The update server is busy. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 503.</extracomment>
        <translation>El servidor de actualizaciones está ocupado. Inténtalo más tarde (error %1).</translation>
    </message>
    <message>
        <source>The update server answered without sending the file (status %1).</source>
        <extracomment>%1 is the HTTP status number, such as 204.</extracomment>
        <translation>El servidor de actualizaciones ha respondido sin enviar el archivo (estado %1).</translation>
    </message>
    <message>
        <source>The update server has a problem and could not send the file. Try again later (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 500.</extracomment>
        <translation>El servidor de actualizaciones tiene un problema y no ha podido enviar el archivo. Inténtalo más tarde (error %1).</translation>
    </message>
    <message>
        <source>The update server refused to send the file (error %1).</source>
        <extracomment>%1 is the HTTP status number, such as 400.</extracomment>
        <translation>El servidor de actualizaciones se ha negado a enviar el archivo (error %1).</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is valid only from %2, but this computer&apos;s clock says it is %3, so no secure connection was made. This computer&apos;s clock is probably behind: set its date and time right and check again.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>El certificado del servidor de actualizaciones %1 solo es válido desde el %2, pero el reloj de este ordenador indica %3, así que no se ha establecido ninguna conexión segura. Probablemente el reloj de este ordenador va atrasado: ajusta la fecha y la hora y vuelve a buscar.</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 expired on %2, and this computer&apos;s clock says it is %3, so no secure connection was made. If this computer&apos;s clock is ahead, set its date and time right and check again; otherwise the server&apos;s certificate has run out.</source>
        <extracomment>%1 is the update server&apos;s name; %2 and %3 are dates such as &quot;2026-01-15&quot;.</extracomment>
        <translation>El certificado del servidor de actualizaciones %1 caducó el %2, y el reloj de este ordenador indica %3, así que no se ha establecido ninguna conexión segura. Si el reloj de este ordenador va adelantado, ajusta la fecha y la hora y vuelve a buscar; si no, el certificado del servidor ha caducado.</translation>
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
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>A duration of two minutes or more, inserted into &quot;did not finish within %1&quot;.</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A duration, inserted into &quot;did not finish within %1&quot; and &quot;nothing arrived for %1&quot;.</extracomment>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>The update server is too slow: the transfer did not finish within %1.</source>
        <extracomment>%1 is a duration, such as &quot;15 seconds&quot; or &quot;10 minutes&quot;.</extracomment>
        <translation>El servidor de actualizaciones es demasiado lento: la transferencia no ha terminado en %1.</translation>
    </message>
    <message>
        <source>The update server is too slow: nothing arrived for %1.</source>
        <extracomment>%1 is a duration, such as &quot;30 seconds&quot;.</extracomment>
        <translation>El servidor de actualizaciones es demasiado lento: no ha llegado nada durante %1.</translation>
    </message>
    <message>
        <source>The update server sent the file compressed although it was asked for the file as it is. A compressed file is refused.</source>
        <translation>El servidor de actualizaciones ha enviado el archivo comprimido, aunque se pidió tal cual. Un archivo comprimido se rechaza.</translation>
    </message>
    <message>
        <source>The update server sent the file without announcing its length, so a transfer cut short could not be told from a whole file. It is refused.</source>
        <translation>El servidor de actualizaciones ha enviado el archivo sin anunciar su tamaño, así que una transferencia cortada no podría distinguirse de un archivo completo. Se rechaza.</translation>
    </message>
    <message>
        <source>The file on the update server is too large (more than %1).</source>
        <extracomment>%1 is a size, such as &quot;4 MB&quot;.</extracomment>
        <translation>El archivo del servidor de actualizaciones es demasiado grande (más de %1).</translation>
    </message>
    <message>
        <source>The update server %1 refused the connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>El servidor de actualizaciones %1 ha rechazado la conexión.</translation>
    </message>
    <message>
        <source>The update server %1 was not found. Check the network connection.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>No se ha encontrado el servidor de actualizaciones %1. Comprueba la conexión de red.</translation>
    </message>
    <message>
        <source>The certificate of the update server %1 is not trusted (%2), so no secure connection was made.</source>
        <extracomment>%1 is the update server&apos;s name; %2 the system&apos;s words for the problem.</extracomment>
        <translation>El certificado del servidor de actualizaciones %1 no es de confianza (%2), así que no se ha establecido ninguna conexión segura.</translation>
    </message>
    <message>
        <source>No secure connection to the update server %1 could be made.</source>
        <extracomment>%1 is the update server&apos;s name.</extracomment>
        <translation>No se ha podido establecer una conexión segura con el servidor de actualizaciones %1.</translation>
    </message>
    <message>
        <source>The proxy server could not take the connection to the update server (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>El servidor proxy no ha podido hacerse cargo de la conexión con el servidor de actualizaciones (%1).</translation>
    </message>
    <message>
        <source>The network is not available. Check the network connection.</source>
        <translation>La red no está disponible. Comprueba la conexión de red.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <extracomment>%1 is the system&apos;s words for the problem.</extracomment>
        <translation>No se ha podido contactar con el servidor de actualizaciones (%1).</translation>
    </message>
    <message>
        <source>The proxy server %1 closed the connection before the file from the update server %2 was complete.</source>
        <extracomment>%1 is the proxy server&apos;s name and port, such as &quot;proxy.example:3128&quot;; %2 the update server&apos;s name.</extracomment>
        <translation>El servidor proxy %1 ha cerrado la conexión antes de que el archivo del servidor de actualizaciones %2 estuviera completo.</translation>
    </message>
    <message>
        <source>The update server closed the connection before the file was complete.</source>
        <translation>El servidor de actualizaciones ha cerrado la conexión antes de que el archivo estuviera completo.</translation>
    </message>
    <message>
        <source>The proxy server %1 asks for a user name and password, which %2 cannot give, so the update server %3 was not reached.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the program&apos;s name; %3 the update server&apos;s name.</extracomment>
        <translation>El servidor proxy %1 pide un nombre de usuario y una contraseña que %2 no puede dar, así que no se ha llegado al servidor de actualizaciones %3.</translation>
    </message>
    <message>
        <source>The proxy server %1 did not open a connection to the update server %2: the proxy is down or refused it.</source>
        <extracomment>%1 is the proxy server&apos;s name and port; %2 the update server&apos;s name.</extracomment>
        <translation>El servidor proxy %1 no ha abierto una conexión con el servidor de actualizaciones %2: el proxy no funciona o la ha rechazado.</translation>
    </message>
</context>
<context>
    <name>TMainProjectForm</name>
    <message>
        <source>Game</source>
        <extracomment>The menu of the game commands (New game).</extracomment>
        <translation>Juego</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The menu that holds Check for updates and About.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Opens the dialog with the program&apos;s name, version and credits.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>READY</source>
        <extracomment>The game button while the fleet is being arranged: starts the battle.</extracomment>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <extracomment>The game button at the start: starts arranging a new fleet.</extracomment>
        <translation>NUEVA PARTIDA</translation>
    </message>
    <message>
        <source>This copy of %1 is updated by your system&apos;s package manager.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Esta copia de %1 se actualiza con el gestor de paquetes de tu sistema.</translation>
    </message>
</context>
<context>
    <name>TNotificationForm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TSelfUpdate</name>
    <message>
        <source>No version of %1 is published for this system, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>No hay ninguna versión de %1 publicada para este sistema, así que no puede actualizarse. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>This copy of %1 was built without a key to check updates with, so it cannot update itself. Nothing was changed.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Esta copia de %1 se compiló sin una clave para comprobar las actualizaciones, así que no puede actualizarse. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Downloading the new version...</source>
        <translation>Descargando la nueva versión...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The update was cancelled. Nothing was changed.</source>
        <translation>La actualización se ha cancelado. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <translation>No se ha podido obtener la firma de la nueva versión. %1</translation>
    </message>
    <message>
        <source>The new version could not be made executable. Nothing was changed.</source>
        <translation>No se ha podido hacer ejecutable la nueva versión. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The new version could not be started, so the previous one was put back. Nothing was changed.</source>
        <translation>No se ha podido iniciar la nueva versión, así que se ha restaurado la anterior. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The new version could not be started. %1</source>
        <translation>No se ha podido iniciar la nueva versión. %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <extracomment>The title of the message that tells why an update was not made.</extracomment>
        <translation>La actualización ha fallado</translation>
    </message>
</context>
<context>
    <name>TUpdateService</name>
    <message>
        <source>No update available</source>
        <extracomment>The title of the message that the program is up to date, or that nothing newer can be installed.</extracomment>
        <translation>No hay ninguna actualización disponible</translation>
    </message>
    <message>
        <source>The published version information has no signature, so it could not be confirmed.</source>
        <translation>La información de versión publicada no tiene firma, así que no se ha podido confirmar.</translation>
    </message>
    <message>
        <source>The signature of the published version information could not be fetched. %1</source>
        <translation>No se ha podido obtener la firma de la información de versión publicada. %1</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <extracomment>The title of the message that tells why a check for updates did not end.</extracomment>
        <translation>La búsqueda de actualizaciones ha fallado</translation>
    </message>
    <message>
        <source>%1 is up to date.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 está actualizado.</translation>
    </message>
    <message>
        <source>The signature of the new version could not be fetched. %1</source>
        <extracomment>%1 is why, such as &quot;The update server is busy. Try again later (error 503).&quot;</extracomment>
        <translation>No se ha podido obtener la firma de la nueva versión. %1</translation>
    </message>
    <message>
        <source>%1, so it is not offered.</source>
        <extracomment>%1 is why the new version&apos;s signature was refused, such as &quot;The new version is signed by an unknown key&quot;.</extracomment>
        <translation>%1, así que la nueva versión no se ofrece.</translation>
    </message>
    <message>
        <source>Update not installed</source>
        <extracomment>The title of the message that tells why an offered version was not installed.</extracomment>
        <translation>Actualización no instalada</translation>
    </message>
</context>
<context>
    <name>TUpdateSuggestionForm</name>
    <message>
        <source>Update available</source>
        <extracomment>The update dialog&apos;s window title, and its heading.</extracomment>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Answers &quot;Download it now?&quot;: downloads and installs the new version.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Answers &quot;Download it now?&quot;: closes the dialog.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Download it now?</source>
        <extracomment>Asked below the two version lines; the buttons answer &quot;Yes&quot; or &quot;No&quot;.</extracomment>
        <translation>¿Descargarla ahora?</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>The published version information begins with an invisible mark (a UTF-8 byte-order mark) that %1 does not read, so no version is offered. The publisher has to publish it again without the mark.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>La información de versión publicada empieza con una marca invisible (una marca de orden de bytes UTF-8) que %1 no lee, así que no se ofrece ninguna versión. El editor tiene que volver a publicarla sin la marca.</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is newer than the published version, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0 (beta)&quot;.</extracomment>
        <translation>Esta copia de %1, %2, es más reciente que la versión publicada, %3. No hay nada que actualizar.</translation>
    </message>
    <message>
        <source>This copy of %1, %2, is the same version as the published one, %3. There is nothing to update.</source>
        <extracomment>%1 is the program&apos;s name; %2 and %3 are version numbers such as &quot;0.13.1.0&quot; and &quot;0.13.1.0 (beta)&quot;: the same numbers written differently.</extracomment>
        <translation>Esta copia de %1, %2, es la misma versión que la publicada, %3. No hay nada que actualizar.</translation>
    </message>
    <message>
        <source>New %1</source>
        <extracomment>The update dialog&apos;s first version line: %1 is the published line as it stands, in English, such as &quot;Version 0.14.0.0 (beta)&quot;; it may also be empty or any other text.</extracomment>
        <translation>Nueva: %1</translation>
    </message>
    <message>
        <source>Current %1</source>
        <extracomment>The update dialog&apos;s second version line: %1 is this copy&apos;s version in the published line&apos;s form, in English: &quot;Version 0.13.1.0 (beta)&quot;.</extracomment>
        <translation>Instalada: %1</translation>
    </message>
    <message>
        <source>The published version %1 is older than this one, %2, so it was not installed. Nothing was changed.</source>
        <extracomment>%1 and %2 are version numbers such as &quot;0.12.0.0 (beta)&quot;.</extracomment>
        <translation>La versión publicada %1 es más antigua que esta, %2, así que no se ha instalado. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The published version is the same as this one, so it was not installed. Nothing was changed.</source>
        <translation>La versión publicada es la misma que esta, así que no se ha instalado. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The published version is not a version number that can be compared with this one, so it was not installed. Nothing was changed.</source>
        <translation>La versión publicada no es un número de versión que pueda compararse con este, así que no se ha instalado. No se ha cambiado nada.</translation>
    </message>
    <message numerus="yes">
        <source>The published version information is not a version text: its first line is %n characters long, and a version text has at most %1, so no version is offered.</source>
        <extracomment>%n counts the characters of the line (always more than %1); %1 is the most a version text may have, 64.</extracomment>
        <translation>
            <numerusform>La información de versión publicada no es un texto de versión: su primera línea tiene %n carácter, y un texto de versión tiene como máximo %1, así que no se ofrece ninguna versión.</numerusform>
            <numerusform>La información de versión publicada no es un texto de versión: su primera línea tiene %n carácteres, y un texto de versión tiene como máximo %1, así que no se ofrece ninguna versión.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VersionFileSignature</name>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1, so it could not be confirmed.</source>
        <extracomment>%1 is why the published version information was not trusted, such as &quot;The published version information is signed by an unknown key&quot;.</extracomment>
        <translation>%1, así que la información de versión no se ha podido confirmar.</translation>
    </message>
    <message>
        <source>The signature of the published version information is damaged</source>
        <translation>La firma de la información de versión publicada está dañada</translation>
    </message>
    <message>
        <source>The published version information is signed by an unknown key</source>
        <translation>La información de versión publicada está firmada con una clave desconocida</translation>
    </message>
    <message>
        <source>The published version information does not match its signature (bad signature)</source>
        <translation>La información de versión publicada no coincide con su firma (firma incorrecta)</translation>
    </message>
    <message>
        <source>The published version information carries a genuine signature, but without the date of signing in the form %1 reads, so it could not be confirmed. The publisher has to sign it again.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>La información de versión publicada lleva una firma auténtica, pero sin la fecha de firma en el formato que lee %1, así que no se ha podido confirmar. El editor tiene que volver a firmarla.</translation>
    </message>
    <message>
        <source>The signature of the published version information names another version</source>
        <translation>La firma de la información de versión publicada indica otra versión</translation>
    </message>
    <message>
        <source>The published version information could not be read</source>
        <translation>No se ha podido leer la información de versión publicada</translation>
    </message>
    <message>
        <source>The published version information is out of date: it was signed on %1, more than %2 ago, so it could not be confirmed. Try again later.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;; %2 a number of days, such as &quot;30 days&quot;.</extracomment>
        <translation>La información de versión publicada está caducada: se firmó el %1, hace más de %2, así que no se ha podido confirmar. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The published version information is signed with a date ahead of this computer&apos;s clock (%1), so it could not be confirmed. The clock of this computer or of the update server is wrong.</source>
        <extracomment>%1 is a time such as &quot;2026-01-15 08:00 UTC&quot;.</extracomment>
        <translation>La información de versión publicada está firmada con una fecha posterior a la del reloj de este ordenador (%1), así que no se ha podido confirmar. El reloj de este ordenador o el del servidor de actualizaciones está mal.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is ahead: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>El reloj de este ordenador va adelantado: indica %1, pero el reloj del servidor de actualizaciones indica %2. Según el reloj del servidor, la información de versión publicada (firmada el %3) está vigente, pero según el de este ordenador no, así que no se ha podido confirmar. Ajusta la fecha y la hora de este ordenador y vuelve a buscar.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is behind: it says %1, but the update server&apos;s clock says %2. By the server&apos;s clock the published version information (signed on %3) is current, but by this computer&apos;s it is not, so it could not be confirmed. Set this computer&apos;s date and time right and check again.</source>
        <extracomment>%1, %2 and %3 are times such as &quot;2026-01-15 08:00 UTC&quot;: this computer&apos;s, the update server&apos;s and the time of signing.</extracomment>
        <translation>El reloj de este ordenador va atrasado: indica %1, pero el reloj del servidor de actualizaciones indica %2. Según el reloj del servidor, la información de versión publicada (firmada el %3) está vigente, pero según el de este ordenador no, así que no se ha podido confirmar. Ajusta la fecha y la hora de este ordenador y vuelve a buscar.</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
</TS>
