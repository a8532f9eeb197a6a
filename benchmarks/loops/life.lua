-- Twin of life.kivs: 40 generations of the game of life on a 48 x 48 grid with a dead border.
g, h = {}, {}
for i = 0, 49 do
  g[i], h[i] = {}, {}
  for j = 0, 49 do g[i][j] = 0; h[i][j] = 0 end
end
for i = 1, 48 do
  for j = 1, 48 do
    if math.fmod(i * 3 + j * 5 + i * j, 7) < 3 then g[i][j] = 1 end
  end
end
for k = 1, 40 do
  for i = 1, 48 do
    for j = 1, 48 do
      local n = g[i-1][j-1] + g[i-1][j] + g[i-1][j+1] + g[i][j-1] + g[i][j+1] + g[i+1][j-1] + g[i+1][j] + g[i+1][j+1]
      if n == 3 then
        h[i][j] = 1
      elseif n == 2 then
        h[i][j] = g[i][j]
      else
        h[i][j] = 0
      end
    end
  end
  for i = 1, 48 do
    for j = 1, 48 do g[i][j] = h[i][j] end
  end
end
vivantes = 0
for i = 1, 48 do
  for j = 1, 48 do vivantes = vivantes + g[i][j] end
end
print("vivantes=" .. string.format("%d", vivantes))
