<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="dungeon" tilewidth="50" tileheight="50" tilecount="70" columns="10">
 <properties>
  <property name="sprite" value="Dungeon/tiles"/>
 </properties>
 <image source="../art/dungeon/tiles.svg" width="500" height="350"/>
</tileset>
