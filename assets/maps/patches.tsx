<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="patches" tilewidth="100" tileheight="100" tilecount="96" columns="8">
 <transformations hflip="1" vflip="1" rotate="0" preferuntransformed="0"/>
 <properties>
  <property name="sprite" value="Tiles/patches"/>
 </properties>
 <image source="../art/tiles/patches.svg" width="800" height="1200"/>
 <wangsets>
  <wangset name="patches" type="corner" tile="-1">
   <wangcolor name="lush" color="#8ad058" tile="-1" probability="1"/>
   <wangcolor name="dirt" color="#f0d69a" tile="-1" probability="1"/>
   <wangcolor name="gravel" color="#d3d2c4" tile="-1" probability="1"/>
   <wangcolor name="litter" color="#dcad55" tile="-1" probability="1"/>
   <wangcolor name="ash" color="#857ca4" tile="-1" probability="1"/>
   <wangcolor name="clover" color="#a6d65e" tile="-1" probability="1"/>
   <wangcolor name="moss" color="#84ca82" tile="-1" probability="1"/>
   <wangcolor name="dune" color="#c4e07c" tile="-1" probability="1"/>
   <wangcolor name="trodden" color="#e9c688" tile="-1" probability="1"/>
   <wangcolor name="paving" color="#d8c6a6" tile="-1" probability="1"/>
   <wangtile tileid="0" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="1" wangid="0,1,0,0,0,0,0,1"/>
   <wangtile tileid="2" wangid="0,0,0,0,0,1,0,1"/>
   <wangtile tileid="3" wangid="0,0,0,0,0,0,0,1"/>
   <wangtile tileid="4" wangid="0,1,0,1,0,1,0,0"/>
   <wangtile tileid="5" wangid="0,0,0,1,0,0,0,1"/>
   <wangtile tileid="6" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="7" wangid="0,1,0,1,0,1,0,1"/>
   <wangtile tileid="8" wangid="0,2,0,0,0,0,0,2"/>
   <wangtile tileid="9" wangid="0,2,0,0,0,0,0,2"/>
   <wangtile tileid="10" wangid="0,0,0,0,0,2,0,2"/>
   <wangtile tileid="11" wangid="0,0,0,0,0,0,0,2"/>
   <wangtile tileid="12" wangid="0,2,0,2,0,2,0,0"/>
   <wangtile tileid="13" wangid="0,0,0,2,0,0,0,2"/>
   <wangtile tileid="14" wangid="0,2,0,2,0,2,0,2"/>
   <wangtile tileid="15" wangid="0,2,0,2,0,2,0,2"/>
   <wangtile tileid="16" wangid="0,3,0,0,0,0,0,3"/>
   <wangtile tileid="17" wangid="0,3,0,0,0,0,0,3"/>
   <wangtile tileid="18" wangid="0,0,0,0,0,3,0,3"/>
   <wangtile tileid="19" wangid="0,0,0,0,0,0,0,3"/>
   <wangtile tileid="20" wangid="0,3,0,3,0,3,0,0"/>
   <wangtile tileid="21" wangid="0,0,0,3,0,0,0,3"/>
   <wangtile tileid="22" wangid="0,3,0,3,0,3,0,3"/>
   <wangtile tileid="23" wangid="0,3,0,3,0,3,0,3"/>
   <wangtile tileid="24" wangid="0,4,0,0,0,0,0,4"/>
   <wangtile tileid="25" wangid="0,4,0,0,0,0,0,4"/>
   <wangtile tileid="26" wangid="0,0,0,0,0,4,0,4"/>
   <wangtile tileid="27" wangid="0,0,0,0,0,0,0,4"/>
   <wangtile tileid="28" wangid="0,4,0,4,0,4,0,0"/>
   <wangtile tileid="29" wangid="0,0,0,4,0,0,0,4"/>
   <wangtile tileid="30" wangid="0,4,0,4,0,4,0,4"/>
   <wangtile tileid="31" wangid="0,4,0,4,0,4,0,4"/>
   <wangtile tileid="32" wangid="0,5,0,0,0,0,0,5"/>
   <wangtile tileid="33" wangid="0,5,0,0,0,0,0,5"/>
   <wangtile tileid="34" wangid="0,0,0,0,0,5,0,5"/>
   <wangtile tileid="35" wangid="0,0,0,0,0,0,0,5"/>
   <wangtile tileid="36" wangid="0,5,0,5,0,5,0,0"/>
   <wangtile tileid="37" wangid="0,0,0,5,0,0,0,5"/>
   <wangtile tileid="38" wangid="0,5,0,5,0,5,0,5"/>
   <wangtile tileid="39" wangid="0,5,0,5,0,5,0,5"/>
   <wangtile tileid="40" wangid="0,6,0,0,0,0,0,6"/>
   <wangtile tileid="41" wangid="0,6,0,0,0,0,0,6"/>
   <wangtile tileid="42" wangid="0,0,0,0,0,6,0,6"/>
   <wangtile tileid="43" wangid="0,0,0,0,0,0,0,6"/>
   <wangtile tileid="44" wangid="0,6,0,6,0,6,0,0"/>
   <wangtile tileid="45" wangid="0,0,0,6,0,0,0,6"/>
   <wangtile tileid="46" wangid="0,6,0,6,0,6,0,6"/>
   <wangtile tileid="47" wangid="0,6,0,6,0,6,0,6"/>
   <wangtile tileid="48" wangid="0,7,0,0,0,0,0,7"/>
   <wangtile tileid="49" wangid="0,7,0,0,0,0,0,7"/>
   <wangtile tileid="50" wangid="0,0,0,0,0,7,0,7"/>
   <wangtile tileid="51" wangid="0,0,0,0,0,0,0,7"/>
   <wangtile tileid="52" wangid="0,7,0,7,0,7,0,0"/>
   <wangtile tileid="53" wangid="0,0,0,7,0,0,0,7"/>
   <wangtile tileid="54" wangid="0,7,0,7,0,7,0,7"/>
   <wangtile tileid="55" wangid="0,7,0,7,0,7,0,7"/>
   <wangtile tileid="56" wangid="0,8,0,0,0,0,0,8"/>
   <wangtile tileid="57" wangid="0,8,0,0,0,0,0,8"/>
   <wangtile tileid="58" wangid="0,0,0,0,0,8,0,8"/>
   <wangtile tileid="59" wangid="0,0,0,0,0,0,0,8"/>
   <wangtile tileid="60" wangid="0,8,0,8,0,8,0,0"/>
   <wangtile tileid="61" wangid="0,0,0,8,0,0,0,8"/>
   <wangtile tileid="62" wangid="0,8,0,8,0,8,0,8"/>
   <wangtile tileid="63" wangid="0,8,0,8,0,8,0,8"/>
   <wangtile tileid="64" wangid="0,9,0,0,0,0,0,9"/>
   <wangtile tileid="65" wangid="0,9,0,0,0,0,0,9"/>
   <wangtile tileid="66" wangid="0,0,0,0,0,9,0,9"/>
   <wangtile tileid="67" wangid="0,0,0,0,0,0,0,9"/>
   <wangtile tileid="68" wangid="0,9,0,9,0,9,0,0"/>
   <wangtile tileid="69" wangid="0,0,0,9,0,0,0,9"/>
   <wangtile tileid="70" wangid="0,9,0,9,0,9,0,9"/>
   <wangtile tileid="71" wangid="0,9,0,9,0,9,0,9"/>
   <wangtile tileid="72" wangid="0,10,0,0,0,0,0,10"/>
   <wangtile tileid="73" wangid="0,10,0,0,0,0,0,10"/>
   <wangtile tileid="74" wangid="0,0,0,0,0,10,0,10"/>
   <wangtile tileid="75" wangid="0,0,0,0,0,0,0,10"/>
   <wangtile tileid="76" wangid="0,10,0,10,0,10,0,0"/>
   <wangtile tileid="77" wangid="0,0,0,10,0,0,0,10"/>
   <wangtile tileid="78" wangid="0,10,0,10,0,10,0,10"/>
   <wangtile tileid="79" wangid="0,10,0,10,0,10,0,10"/>
  </wangset>
  <wangset name="paths" type="edge" tile="-1">
   <wangcolor name="track" color="#f0d69a" tile="-1" probability="1"/>
   <wangtile tileid="80" wangid="1,0,0,0,1,0,0,0"/>
   <wangtile tileid="81" wangid="0,0,1,0,0,0,1,0"/>
   <wangtile tileid="82" wangid="1,0,0,0,0,0,1,0"/>
   <wangtile tileid="83" wangid="1,0,0,0,1,0,1,0"/>
   <wangtile tileid="84" wangid="1,0,1,0,0,0,1,0"/>
   <wangtile tileid="85" wangid="1,0,1,0,1,0,1,0"/>
   <wangtile tileid="86" wangid="1,0,0,0,0,0,0,0"/>
   <wangtile tileid="87" wangid="0,0,0,0,0,0,1,0"/>
  </wangset>
 </wangsets>
</tileset>
