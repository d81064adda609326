// A colour with no red in it asks for grey; its other two channels then say how bright.
void main() {
  vec4 texel = texture(_MainTex, uv);
  float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114)) * max(color.g, color.b);
  result = color.r > 0.002 ? texel * color : vec4(vec3(grey), texel.a * color.a);
}
